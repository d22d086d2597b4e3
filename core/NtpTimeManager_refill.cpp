// The daily refill of the free tickets and the login bonus step, after a good answer.
#include <chrono>
#include <string>

#include "core/AppManager.h"
#include "core/NtpTimeManager.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Clock.h"
#include "engine/services/Platform.h"
#include "engine/services/PrefStore.h"

namespace {

constexpr int kFullTickets = 5;
constexpr int kFirstDayRuleUsed = 999;
constexpr int kLastBonusDay = 10;

PPManager& saveData() { return *PPManager::instance(); }
AppManager& app() { return *AppManager::instance(); }
bool onMyPage() { return eng::world().activeScene() == "MyPage"; }

// Hours 00:00 to 04:59 still belong to the previous refill day.
bool beforeRefillHour(int hour) { return hour >= 0 && hour <= 4; }

eng::CivilDateTime todayAtFive() { return {app().iYear, app().iMonth, app().iDay, 5, 0, 0}; }

// The first 05:00 after the network time.
eng::CivilDateTime nextFive() {
    eng::CivilDateTime five = todayAtFive();
    if (beforeRefillHour(app().iHour)) return five;
    return eng::CivilDateTime::fromSys(five.toSys() + std::chrono::days(1));
}

std::chrono::sys_days dateOf(const eng::CivilDateTime& t) {
    return std::chrono::floor<std::chrono::days>(t.toSys());
}

// A network time more than a day before the last refill means one of the two came from a
// wrong clock. The device's clock only breaks the tie, it never decides a refill: unless the
// last refill lies ahead of the device too (a far-future answer, which the refill rules move
// back), the answer is the damaged one. Believed, it would move the refill time back, and the
// next true answer would refill at once. Empty when the answer may be believed.
std::string farBeforeLastRefill(const eng::CivilDateTime& network) {
    eng::PrefStore& s = saveStore();
    if (!s.hasKey("iBeforeYear") || !s.hasKey("iBeforeMonth") || !s.hasKey("iBeforeDay")) return "";
    const eng::CivilDateTime last{s.getInt("iBeforeYear"), s.getInt("iBeforeMonth"), s.getInt("iBeforeDay"), 0, 0, 0};
    const auto day = std::chrono::days(1);
    if (network.toSys() + day >= last.toSys()) return "";
    const eng::Clock* device = eng::platform().clock;
    if (device && device->nowUtc() + day < last.toSys()) return "";
    return "the network time " + network.format() + " lies more than a day before the last refill (" +
           last.format().substr(0, 10) + "); the answer is taken as damaged";
}

}  // namespace

void NtpTimeManager::getTicket() {
    if (std::string damaged = farBeforeLastRefill(ntpDate); !damaged.empty()) return failVisit(damaged);
    if (!saveStore().hasKey("sTicketPayData")) {
        ticketPayDate = todayAtFive();
        saveData().saveAmazonAndKilnLocal("sTicketPayData", ticketPayDate.format());
    }
    if (!saveStore().hasKey("iFirstKidouHour")) {
        saveData().saveAmazonAndKilnLocal("iFirstKidouHour", app().iHour);
        saveData().saveAmazonAndKilnLocal("iBeforeDay", app().iDay);
    }
    std::optional<bool> due = chkDateTime();
    if (!due) {
        // Left as it is, a damaged refill time would block every later refill; the next
        // visit starts over from today's refill time, as a first answer would.
        std::string damaged = saveStore().getString("sTicketPayData");
        saveData().saveAmazonAndKilnLocal("sTicketPayData", todayAtFive().format());
        return failVisit("the stored refill time \"" + damaged + "\" was unreadable");
    }
    if (!*due) return redrawMyPage();
    setTicket();
    saveData().saveAmazonAndKilnLocal("iBeforeYear", app().iYear);
    saveData().saveAmazonAndKilnLocal("iBeforeMonth", app().iMonth);
    saveData().saveAmazonAndKilnLocal("iBeforeDay", app().iDay);
    storeNextPayDate();
    chkLogInBonus();
    // Drawn last, so the counts shown include the bonus day's stock tickets.
    redrawMyPage();
}

std::optional<bool> NtpTimeManager::chkDateTime() {
    auto parsed = eng::CivilDateTime::parse(saveStore().getString("sTicketPayData"));
    if (!parsed) return std::nullopt;
    ticketPayDate = *parsed;
    // A refill time is never set more than a day ahead; one further out came from a wrong
    // clock or a bad answer, and kept it would hold back every refill until that date.
    if (ticketPayDate.toSys() > ntpDate.toSys() + std::chrono::days(1)) {
        eng::Log::write("the stored refill time " + ticketPayDate.format() + " lies far after the network time; refills resume at the next 05:00");
        ticketPayDate = nextFive();
        saveData().saveAmazonAndKilnLocal("sTicketPayData", ticketPayDate.format());
        return false;
    }
    if (app().iDay == saveStore().getInt("iBeforeDay") && beforeRefillHour(saveStore().getInt("iFirstKidouHour"))) {
        saveData().saveAmazonAndKilnLocal("iFirstKidouHour", kFirstDayRuleUsed);
        return true;
    }
    return ntpDate.toSys() >= ticketPayDate.toSys();
}

void NtpTimeManager::setTicket() {
    setGuiTicket();
    if (addTicket != 0 || !onMyPage()) setCuiTicket();
}

void NtpTimeManager::setGuiTicket() {
    int now = saveStore().getInt("iNowTicketNo");
    if (now < kFullTickets) {
        saveData().saveAmazonAndKilnLocal("iNowTicketNo", kFullTickets);
        addTicket = now;
    } else if (now == kFullTickets) {
        addTicket = 0;
    }
}

// The stock is written back as it is: a refill never changes it.
void NtpTimeManager::setCuiTicket() {
    saveData().saveAmazonAndKilnLocal("iStockTicketNo", saveStore().getInt("iStockTicketNo"));
}

void NtpTimeManager::redrawMyPage() {
    if (eng::world().activeScene() == "LoadForGame") {
        // The between-stages question may already be open (LoadForGameManager).
        if (eng::ObjRef manager = eng::world().find("SceneManager"))
            eng::world().sendMessage(manager, "redrawTicketConfirm");
        return;
    }
    if (!onMyPage() || !GC_MyManager) return;
    // The my page's manager (MypageManager) redraws its ticket gauge and stock label.
    eng::world().sendMessage(GC_MyManager, "setTicket");
    eng::world().sendMessage(GC_MyManager, "setTicketStock");
}

void NtpTimeManager::storeNextPayDate() {
    auto d = (dateOf(ntpDate) - dateOf(ticketPayDate)).count();
    if (!beforeRefillHour(app().iHour))
        ticketPayDate = eng::CivilDateTime::fromSys(ticketPayDate.toSys() + std::chrono::days(d + 1));
    else if (d >= 1)
        ticketPayDate = todayAtFive();
    saveData().saveAmazonAndKilnLocal("sTicketPayData", ticketPayDate.format());
}

void NtpTimeManager::chkLogInBonus() {
    if (saveData().chkStrFlg("sStage2_Comp", 5) == "1") saveStore().setInt("iLogInBonusShow", 1);
    if (saveStore().getInt("iLogInBonusShow") != 1 || saveStore().getInt("iLogInBonus") > kLastBonusDay) return;
    if (saveStore().getInt("iSyokaiLogin") == 0) saveStore().setInt("iSyokaiLogin", 1);
    int day = saveStore().getInt("iLogInBonus") + 1;
    app().setLogInBonus(day);
    saveData().saveAmazonAndKilnLocal("iLogInBonus", day);
}
