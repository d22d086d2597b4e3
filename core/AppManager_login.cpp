// The application object's login-bonus pop-up.
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyCSVLoad.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"

namespace {

constexpr int kBonusDays = 10;
// Element 0 is day 1, so day 5 gives 3 tickets and day 10 gives 5. A list shorter than kBonusDays
// would still compile and give 0 for the days left out.
constexpr int kTicketsByDay[kBonusDays] = {2, 2, 1, 1, 3, 2, 2, 1, 1, 5};
// These three index strAppManagerLoadText, so a line added higher up in CSV/AppCommon shifts the
// texts they fetch.
constexpr int kLineExplain = 85;
constexpr int kLineCaution = 86;
constexpr int kLineDayTitle = 87;

std::string replaceAll(std::string text, char mark, const std::string& by) {
    // The search goes on behind the inserted text, so a replacement that contains the mark is not
    // replaced again and the loop ends.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, 1, by);
    return text;
}

// The pop-up must exist, as setLogInBonus makes sure before calling. A missing label is only
// logged, so the other texts, the tickets and the stamps still follow.
void setLabel(eng::ObjRef popup, const std::string& path, const std::string& text) {
    eng::ObjRef obj = popup->findChild(path);
    auto* label = obj ? obj->getComponent<eng::Label>() : nullptr;
    if (!label) return eng::Log::write("AppManager.setLogInBonus: the pop-up has no label at " + path);
    label->text = text;
}

std::string stampPath(int day) { return "Popup/Bg/Stamp" + std::to_string(day); }

}  // namespace

int AppManager::logInBonusTickets(int iLogInDay) {
    return iLogInDay >= 1 && iLogInDay <= kBonusDays ? kTicketsByDay[iLogInDay - 1] : 0;
}

void AppManager::setLogInBonus(int iLogInDay) {
    if (iLogInDay < 1 || iLogInDay > kBonusDays) return;
    // Returning here comes before setAddTicket(), so a day whose pop-up cannot be made adds no
    // tickets.
    if (!setObj("Common/LogInBonus", "Middle", goLogin)) return;
    std::string title = changeTextBonus(iLogInDay, strAppManagerLoadText[kLineDayTitle]);
    setLabel(goLogin, "Popup/titleText", MyCSVLoad::_TextReplacement(title, '@'));
    setLabel(goLogin, "Popup/explain", strAppManagerLoadText[kLineExplain]);
    setLabel(goLogin, "Popup/tyuui", strAppManagerLoadText[kLineCaution]);
    setAddTicket(iLogInDay);
    setStampOn(iLogInDay);
}

std::string AppManager::changeTextBonus(int iLogInDay, std::string strTarget) const {
    if (iLogInDay < 1 || iLogInDay > kBonusDays) return strTarget;
    // The inserted day is all digits, so the second pass finds only the '$' marks of the text
    // itself. On day 6, "% / $" becomes "6 / 2".
    strTarget = replaceAll(std::move(strTarget), '%', std::to_string(iLogInDay));
    return replaceAll(std::move(strTarget), '$', std::to_string(logInBonusTickets(iLogInDay)));
}

void AppManager::setAddTicket(int iLogInDay) { ctrlAdTicket(logInBonusTickets(iLogInDay)); }

void AppManager::ctrlAdTicket(int iAddTicket) {
    eng::PrefStore& store = saveStore();
    PPManager* pp = PPManager::instance();
    if (!pp || !store.hasKey("iStockTicketNo")) return;
    // The new stock is saved before the redraw message goes out: a stock of 4 on day 5 is stored
    // as 7.
    pp->saveAmazonAndKilnLocal("iStockTicketNo", store.getInt("iStockTicketNo") + iAddTicket);
    // The scene's ticket display follows the new stock: the my page's stock label
    // (MypageManager), or the between-stages question when it is open (LoadForGameManager).
    const std::string& scene = eng::world().activeScene();
    const char* redraw = scene == "MyPage" ? "setTicketStock" : scene == "LoadForGame" ? "redrawTicketConfirm" : nullptr;
    // In any other scene the stock has changed but there is no display to tell.
    if (!redraw) return;
    if (eng::ObjRef manager = eng::world().find("SceneManager")) eng::world().sendMessage(manager, redraw);
}

void AppManager::setStampOn(int iLogInDay) {
    // The loop stops one short of today, whose stamp is left to the routine. On day 3, stamps 1
    // and 2 show at once and stamp 3 after 0.7 s; on day 1 the loop does nothing.
    for (int k = 1; k < iLogInDay; ++k) MyMethod::ctrlChild(goLogin, stampPath(k), true);
    startRoutine("scLastStampOn", iLogInDay);
}

eng::Routine AppManager::scLastStampOn(int iLastStampNum) {
    co_await eng::seconds(0.7);
    // The pop-up may have been closed during the pause: then there is nothing to stamp.
    eng::ObjRef stamp = goLogin ? goLogin->findChild(stampPath(iLastStampNum)) : eng::ObjRef{};
    if (!stamp) co_return;
    stamp->setActive(true);
    if (auto* tween = stamp->getComponent<eng::TweenAlpha>()) tween->setEnabled(true);
    // The sound comes 1.0 s after the stamp appears, about 1.7 s after the routine began.
    co_await eng::seconds(1.0);
    if (auto* audio = AudioManager::instance()) audio->_Play("startbutton");
}
