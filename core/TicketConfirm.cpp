/*
 * Shows the ticket counts in a confirmation window and spends one ticket from the save data. Free
 * tickets go first, and stock is used only when none are left. showTickets draws the counts its
 * caller passes, while spendOne reads them from the store and saves the reduced count before
 * touching the window.
 */
#include "core/TicketConfirm.h"

#include <string>

#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"

namespace ticket {

namespace {

// The holder itself is entry 0; the icons follow in hierarchy order.
std::vector<eng::ObjRef> icons(const eng::ObjRef& confirm) {
    // A null window or holder passes on an empty reference instead of being dereferenced.
    return MyMethod::GetChildren(confirm ? confirm->findChild("Window/Ticket") : eng::ObjRef{}, true);
}

void showStock(const eng::ObjRef& confirm, int stock) {
    eng::ObjRef obj = confirm ? confirm->findChild("Window/Text/StockTicket") : eng::ObjRef{};
    auto* label = obj ? obj->getComponent<eng::Label>() : nullptr;
    if (!label) return eng::Log::write("ticket confirmation: no label at Window/Text/StockTicket");
    label->text = std::to_string(stock);
}

}  // namespace

bool isFreeStage(int chapter, int stage) { return chapter == 1 && stage >= 1 && stage <= 26; }

void showTickets(const eng::ObjRef& confirm, int free, int stock) {
    // Also a redraw of an open confirmation: every icon and the mark follow the counts given.
    auto list = icons(confirm);
    // Starts at 1 to leave the holder alone; with free = 3, icons 1 to 3 are shown and the rest
    // hidden.
    for (int i = 1; i < int(list.size()); ++i) list[std::size_t(i)]->setActive(i <= free);
    MyMethod::ctrlChild(confirm, "Window/AM5", free == 0);
    showStock(confirm, stock);
}

Spent spendOne(const eng::ObjRef& confirm) {
    const eng::PrefStore& store = saveStore();
    PPManager* pp = PPManager::instance();
    const int free = store.getInt("iNowTicketNo");
    const int stock = store.getInt("iStockTicketNo");
    // With 0 free and 4 in stock, 3 is saved and shown.
    if (free == 0 && stock >= 1) {
        pp->saveAmazonAndKilnLocal("iStockTicketNo", stock - 1);
        showStock(confirm, stock - 1);
        return Spent::Stock;
    }
    if (free < 1) return Spent::None;
    pp->saveAmazonAndKilnLocal("iNowTicketNo", free - 1);
    auto list = icons(confirm);
    // The count before spending picks the last lit icon: with 3 free, icon 3 gets its tween
    // enabled. If there are fewer icons than tickets, the ticket is still spent, just without an
    // animation.
    auto* tween = free < int(list.size()) ? list[std::size_t(free)]->getComponent<eng::TweenScale>() : nullptr;
    if (tween) tween->setEnabled(true);
    return Spent::Free;
}

}  // namespace ticket
