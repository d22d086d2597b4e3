// Pop-ups, help, hints and header tickets: message pop-ups from the common text table, the
// help page sets and their paging, the hint pop-up with its two outside pages (the walkthrough
// costs a ticket), and the header's five free-ticket points and stock count.
#include <optional>
#include <string>

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Platform.h"
#include "engine/ui/Label.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/HintPages.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"
#include "stage/StgBase.h"

using sceneops::playSound;
using sceneops::show;

namespace {

// Line numbers in the common text table, read through childwidgets::commonLine.
constexpr int kLineThanks = 35;
constexpr int kLineTicketBefore = 76;
constexpr int kLineTicketAfter = 77;
// Serves as the first grant of free tickets and as the most points the header lights.
constexpr int kTicketPoints = 5;

// A key that was never written reads as 0; setTicket has to ask hasKey to tell that from a real 0.
int storedInt(const std::string& key) {
    return saveStore().getInt(key, 0);
}

// Without a PPManager the value is only logged and the stored count stays as it was.
void storeInt(const std::string& key, int value) {
    if (PPManager* pp = PPManager::instance())
        pp->setPP(key, value);
    else
        eng::Log::write("tickets: no save-data store; " + key + " not written");
}

// Takes the holder by reference and empties it, so the field does not go on pointing at a
// destroyed object.
void destroy(eng::ObjRef& holder) {
    MyMethod::setDestroyObj(holder);
    holder.reset();
}

// Text that is not a number becomes -1 and the caller carries on. In setNextHelp, for example, a
// page count of -1 closes the set at the next tap.
int argInt(const eng::Args& args, std::size_t i) {
    if (auto n = scriptcell::integer(args[i])) return *n;
    eng::Log::write("pop-ups: \"" + args[i] + "\" is not a number");
    return -1;
}

std::string stageKey() {
    AppManager* app = AppManager::instance();
    if (!app) return {};
    // Chapter 4, stage 24 gives "4_24"; without an AppManager the key is empty.
    return std::to_string(app->iChallengeChapter) + "_" + std::to_string(app->iChallengeStgNum);
}

// False when there is no address or the system did not open it.
bool openPage(const std::string& url) {
    if (url.empty()) return false;
    if (eng::NativeServices* native = eng::platform().native) return native->openUrl(url);
    eng::Log::write("hints: no native services to open " + url);
    return false;
}

// The message always reaches the log; the dialog appears only where native services exist.
void tell(const std::string& title, const std::string& message) {
    eng::Log::write("hints: " + message);
    if (eng::NativeServices* native = eng::platform().native) native->showDialog(title, message, "OK", [] {});
}

// The player is told why nothing opened, and that the ticket is kept.
void tellWalkthroughUnavailable() {
    tell("Walkthrough", "The walkthrough page could not be opened. No ticket was used.");
}

// What the stage's page is, and whether the player was shown it: in the game, or sent to the
// system browser (which says nothing back when no browser shows it, so the player is told).
struct PageShown {
    std::optional<std::string> text;  // the words to show in the game
    bool bOpened = false;             // shown in the game or opened in the browser
};

// In the game, having text and having been shown are the same thing. By the browser route the text
// stays empty and bOpened comes from openPage, so callers test the two fields separately.
PageShown openStagePage(bool bWalkthrough) {
    const std::string key = stageKey();
    const char* what = bWalkthrough ? "walkthrough" : "hint";
    if (hintpages::shownInGame()) {
        PageShown shown{bWalkthrough ? hintpages::walkthroughText(key) : hintpages::hintText(key)};
        shown.bOpened = shown.text.has_value();
        return shown;
    }
    const std::string url = bWalkthrough ? hintpages::walkthroughAddress(key) : hintpages::hintAddress(key);
    PageShown shown;
    shown.bOpened = openPage(url);
    if (shown.bOpened) tell(bWalkthrough ? "Walkthrough" : "Hint", std::string("The ") + what + " page was sent to your web browser:\n" + url);
    return shown;
}

std::string ticketText(const std::string& total) {
    return childwidgets::commonLine(kLineTicketBefore) + total + childwidgets::commonLine(kLineTicketAfter);
}

}  // namespace

void StgBase::describePopups(eng::ClassBuilder<StgBase>& b) {
    b.method("setPopUp", &StgBase::setPopUp);
    b.method("resetPopUp", &StgBase::resetPopUp);
    b.method("closePopUp", &StgBase::closePopUp);
    b.method("showHelpPopUp", &StgBase::showHelpPopUp);
    b.method("showHelp", &StgBase::showHelp);
    b.method("showHelpFromSerch", &StgBase::showHelpFromSerch);
    b.method("closeHelp", &StgBase::closeHelp);
    b.method("setNextHelp", &StgBase::setNextHelp);
    b.method("setNextHelpFromSearch", &StgBase::setNextHelpFromSearch);
    b.method("setBackHelp", &StgBase::setBackHelp);
    b.method("closeHelpPopUp", &StgBase::closeHelpPopUp);
    b.method("closeHelpPopUpSetting", &StgBase::closeHelpPopUpSetting);
    b.method("setHintBtn", &StgBase::setHintBtn);
    b.method("showHintPopUp", &StgBase::showHintPopUp);
    b.method("closeHintPopUp", &StgBase::closeHintPopUp);
    b.routine("scShowMovie", &StgBase::scShowMovie);
    b.routine("scShowTitle", &StgBase::scShowTitle);
    b.method("moveAppGetLinkHint", &StgBase::moveAppGetLinkHint);
    b.method("moveAppGetLinkAns", &StgBase::moveAppGetLinkAns);
    b.method("closeHintPage", &StgBase::closeHintPage);
}

// ---- Message pop-ups -------------------------------------------------------------------

void StgBase::setPopUp(const eng::Args& args) {
    playSound("button");
    const std::string& name = args[0];
    // These two names open even when bSSFlg or bEndingFlg is set; with either flag, every other
    // name leads to scGoToMyPage instead.
    const bool bAlways = name == "Review" || name == "ReviewAfter";
    AppManager* app = AppManager::instance();
    if (!bAlways && app && (app->bSSFlg || app->bEndingFlg)) {
        startRoutine("scGoToMyPage");
        return;
    }
    // One message pop-up at a time: the next one replaces the open one.
    destroy(goPopUp);
    // Of the remaining names only "TyuudanTyuui" has a pop-up to build; any other has just closed
    // the open one.
    if (!bAlways && name != "TyuudanTyuui") return;
    setMiddleObj("Common/" + name, goPopUp);
    // The second argument is a line of the common text table and is read only here, so a name that
    // builds nothing can come without it.
    childwidgets::setText(goPopUp, "Window/Label1", childwidgets::commonLine(argInt(args, 1)));
}

void StgBase::resetPopUp() {
    playSound("cancel");
    destroy(goPopUp);
}

// Destroys the parent of the named object, not the object itself, so the name passed has to belong
// to a direct child of the pop-up's root.
void StgBase::closePopUp(const eng::Args& args) {
    eng::ObjRef named = eng::world().find(args[0]);
    eng::ObjRef parent = named ? named->parent() : eng::ObjRef{};
    if (!parent) return eng::Log::write("pop-ups: nothing to close for \"" + args[0] + "\"");
    // A layer holder is never closed: every later pop-up of the stage goes under it.
    GameManager* gm = GC_GameManager.get();
    if (gm && (parent == gm->goTopObj || parent == gm->goMiddleObj || parent == gm->goBottomObj))
        return eng::Log::write("pop-ups: \"" + args[0] + "\" sits on a layer holder; nothing closed");
    MyMethod::setDestroyObj(parent);
}

// ---- Help pages ------------------------------------------------------------------------

void StgBase::showHelpPopUp() {
    // The old instance goes first, because goHelp is about to take the new one.
    destroy(goHelp);
    setMiddleObj("Common/Help", goHelp);
}

// Every help set starts at its first page, however the last one was left.
void StgBase::showHelp() {
    playSound("button");
    // The backing is shown here and hidden again in closeHelp; showHelpFromSerch leaves it as it
    // is.
    if (GameManager* gm = GC_GameManager.get()) show(gm->goPopUpBack, true);
    destroy(goHelp);
    iHelpCounter = 1;
    setBottomObj("Common/help5", goHelp);
}

void StgBase::showHelpFromSerch() {
    playSound("button");
    destroy(goHelp);
    iHelpCounter = 1;
    setBottomObj("Common/help6", goHelp);
}

void StgBase::closeHelp() {
    playSound("cancel");
    if (GameManager* gm = GC_GameManager.get()) show(gm->goPopUpBack, false);
    destroy(goHelp);
    iHelpCounter = 1;
}

void StgBase::setNextHelp(const eng::Args& args) {
    const int iPages = argInt(args, 0);
    const int iSet = argInt(args, 1);
    // The count rises before the picture is chosen. With arguments "3" and "5", two taps show
    // help5_2 and help5_3, and the third brings the count to 4 and closes the set.
    iHelpCounter += 1;
    childwidgets::setSprite(goHelp, "help", "help" + std::to_string(iSet) + "_" + std::to_string(iHelpCounter));
    playSound("pera");
    // Past the last page; a count left high by a set closed midway closes at once instead of
    // paging on through pictures that do not exist.
    if (iHelpCounter >= iPages + 1) closeHelpPages(true);
}

void StgBase::setNextHelpFromSearch() {
    // Here the count before the tap picks the picture: the first tap shows help4_1, the second
    // help4_2, and the third finds no more pictures, reaches 4 and closes.
    const int iBefore = iHelpCounter;
    if (iBefore == 1 || iBefore == 2) childwidgets::setSprite(goHelp, "help", "help4_" + std::to_string(iBefore));
    iHelpCounter = iBefore + 1;
    playSound("pera");
    if (iHelpCounter >= 4) closeHelpPages(true);
}

void StgBase::setBackHelp() {
    iHelpCounter -= 1;
    childwidgets::setSprite(goHelp, ".", "help" + std::to_string(iHelpCounter));
    playSound("pera");
    // Paging back ends at 2: from a count of 4 one tap shows help3 and the next closes the set. No
    // hook runs this way.
    if (iHelpCounter == 2) closeHelpPages(false);
}

// Shared end of the paging handlers. Forward paging asks for the ctrlNextHelpOpt hook and paging
// back does not; the hook runs last, when the count is already back at 1.
void StgBase::closeHelpPages(bool bCallHook) {
    destroy(goHelp);
    eng::world().resources().unloadUnused();
    iHelpCounter = 1;
    if (bCallHook) ctrlNextHelpOpt();
}

void StgBase::closeHelpPopUp() {
    playSound("cancel");
    // The instance of "Common/Help" (showHelpPopUp).
    MyMethod::setDestroyObj(eng::world().find("Help(Clone)"));
    // Input stays blocked until scCloseHelpPopUp frees it half a second later, so that routine has
    // to run to its end.
    setAllNotActive(true);
    startRoutine("scCloseHelpPopUp", 0.5f);
}

eng::Routine StgBase::scCloseHelpPopUp(float fTime) {
    co_await eng::seconds(fTime);
    // Freed before the hook, so a block that closePopUpOpt puts on is not undone here.
    setAllNotActive(false);
    closePopUpOpt();
}

void StgBase::closeHelpPopUpSetting() {
    playSound("cancel");
    MyMethod::setDestroyObj(eng::world().find("helpSetting(Clone)"));
}

// Shows nothing itself: it waits out the interval and leaves the title number unused.
eng::Routine StgBase::scShowTitle(float fInterval, std::string strStgTitleNum) {
    (void)strStgTitleNum;
    co_await eng::seconds(fInterval);
}

// ---- Hints -----------------------------------------------------------------------------

void StgBase::setHintBtn() {
    GameManager* gm = GC_GameManager.get();
    // With bLocalazeEng set, the button is not shown from here.
    if (gm && !gm->bLocalazeEng) show(gm->goHintBtn, true);
}

void StgBase::showHintPopUp() {
    playSound("button");
    destroy(goHintPopUp);
    setMiddleObj("Common/HintPopUp", goHintPopUp);
    // The total is read from the store at each opening, so it includes tickets gained or spent
    // since the last one.
    childwidgets::setText(goHintPopUp, "PopUp/Ticket", ticketText(makeTotalTicket()));
    childwidgets::setSprite(goHintPopUp, "PopUp/HintBtn/Text", "button_hint1_2");
}

void StgBase::closeHintPopUp() {
    playSound("cancel");
    destroy(goHintPopUp);
}

// There is no wait in it: the hint page opens as soon as the routine runs, and no ticket is
// touched.
eng::Routine StgBase::scShowMovie() {
    moveAppGetLinkHint();
    destroy(goHintPopUp);
    co_return;
}

void StgBase::moveAppGetLinkHint() {
    destroy(goHintPopUp);
    const PageShown shown = openStagePage(false);
    if (shown.text) showHintPage(*shown.text);
    // Meant only for pages shown in the game, where a missing text is the one reason for nothing
    // to open.
    if (!shown.bOpened && hintpages::shownInGame()) tell("Hint", "There is no hint page for this stage yet.");
    destroy(goPopUp);
}

// A ticket is spent only for a walkthrough page that exists and was shown or opened.
void StgBase::moveAppGetLinkAns() {
    // With neither a free nor a stock ticket the pop-up just closes, before any page is looked up.
    if (storedInt("iNowTicketNo") <= 0 && storedInt("iStockTicketNo") <= 0) {
        destroy(goHintPopUp);
        return;
    }
    const PageShown shown = openStagePage(true);
    // Leaves before chkTicketNum, so a page that did not open costs nothing and the hint pop-up
    // stays up for another try.
    if (!shown.bOpened) return tellWalkthroughUnavailable();
    chkTicketNum();
    if (shown.text) showHintPage(*shown.text);
    destroy(goPopUp);
}

void StgBase::showHintPage(const std::string& strText) {
    playSound("pera");
    // An open page is replaced, so repeated taps do not stack pages.
    destroy(goHintPage);
    setMiddleObj("Common/HintPage", goHintPage);
    childwidgets::setText(goHintPage, "Page/Text", strText);
}

void StgBase::closeHintPage() {
    playSound("cancel");
    destroy(goHintPage);
}

// Free tickets go first. With 2 free and 3 in stock, one is left free and the pop-up shows a total
// of 4; with 0 free and 3 in stock, the stock drops to 2. False means that there was none to spend
// and nothing changed.
bool StgBase::chkTicketNum() {
    const int iFree = storedInt("iNowTicketNo");
    const int iStock = storedInt("iStockTicketNo");
    if (iFree <= 0 && iStock <= 0) return false;
    if (iFree > 0)
        storeInt("iNowTicketNo", iFree - 1);
    else
        storeInt("iStockTicketNo", iStock - 1);
    // Read back after the write, so the pop-up shows what was really stored.
    childwidgets::setText(goHintPopUp, "PopUp/Ticket", ticketText(makeTotalTicket()));
    const std::string strStock = makeTotalTicketForGui();
    GameManager* gm = GC_GameManager.get();
    if (gm && gm->uiliStockTicketNo) gm->uiliStockTicketNo->text = strStock;
    return true;
}

void StgBase::showMovieAfter() {
    // The thanks pop-up uses the hint pop-up's holder, so it replaces an open hint pop-up and
    // closeHintPopUp closes it too.
    destroy(goHintPopUp);
    setMiddleObj("Common/ThankPopUp", goHintPopUp);
    childwidgets::setText(goHintPopUp, "PopUp/Label", childwidgets::commonLine(kLineThanks));
}

void StgBase::ctrlPopUpAfterMovieCM() {
    childwidgets::setText(goPopUp, "PopUpMessage", "ご視聴ありがとうございました！！！");
    eng::ObjRef toHint = childwidgets::child(goPopUp, "ToHint");
    show(toHint, true);
    show(childwidgets::child(goPopUp, "show"), false);
    GameManager* gm = GC_GameManager.get();
    if (gm) gm->goAppGetToLink = toHint;
    AppManager* app = AppManager::instance();
    if (!app || !toHint) return;
    // False in the SS and ending modes. With bSSFlg set and bEndingFlg clear, neither branch below
    // applies and the button keeps whatever it was built with.
    const bool bStage = !app->bSSFlg && !app->bEndingFlg;
    const auto target = MyDT::EnumBtnTarget::SceneManager;
    // Neither name has a handler anywhere, so the button does nothing when pressed.
    if (app->bEndingFlg || (bStage && app->iChallengeStgNum > 10))
        MyMethod::setBm(toHint, "moveAppGetLinkCommon", target, {}, false);
    else if (bStage)
        MyMethod::setBm(toHint, "moveAppGetLink", target, {}, false);
}

// ---- Header tickets --------------------------------------------------------------------

void StgBase::setTicket() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    // All points are hidden first, so a redraw after spending also puts out the point that was
    // lost.
    for (eng::ObjRef& point : gm->goTicketGaugePoint) show(point, false);
    int iFree = 0;
    // A missing key means a player who has never had tickets and gets five; a stored 0 means that
    // all were spent, and it stays 0.
    if (!saveStore().hasKey("iNowTicketNo")) {
        storeInt("iNowTicketNo", kTicketPoints);
        // Set directly, not read back, so five points light even if the write failed.
        iFree = kTicketPoints;
    } else {
        iFree = storedInt("iNowTicketNo");
    }
    if (iFree == 0) show(gm->goAM5, true);
    // The store may hold more than the gauge can show: 7 free tickets light 5 points. The loop
    // also stops at the number of points the header really has.
    const int iShown = iFree > kTicketPoints ? kTicketPoints : iFree;
    for (int i = 0; i < iShown && i < int(gm->goTicketGaugePoint.size()); ++i)
        show(gm->goTicketGaugePoint[std::size_t(i)], true);
}

void StgBase::setTicketStock() {
    GameManager* gm = GC_GameManager.get();
    // The header shows the stock with a plus sign, such as "+3".
    if (gm && gm->uiliStockTicketNo) gm->uiliStockTicketNo->text = "+" + std::to_string(storedInt("iStockTicketNo"));
}

std::string StgBase::makeTotalTicket() const {
    // Adds the numbers before turning them into text: 2 free and 3 in stock give "5".
    return std::to_string(storedInt("iNowTicketNo") + storedInt("iStockTicketNo"));
}

// Returns the stock alone, not the sum, and redraws the free points on the way. The writes put
// back the values just read, so no count changes here.
std::string StgBase::makeTotalTicketForGui() {
    const int iFree = storedInt("iNowTicketNo");
    const int iStock = storedInt("iStockTicketNo");
    if (iFree == 0 && iStock > 0)
        storeInt("iStockTicketNo", iStock);
    else if (iFree > 0)
        storeInt("iNowTicketNo", iFree);
    // The points are redrawn in every case: the last ticket spent leaves none to show.
    setTicket();
    return std::to_string(iStock);
}
