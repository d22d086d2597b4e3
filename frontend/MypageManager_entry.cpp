// My page: stage requests, the ticket confirmation, continue and replay, leaving for a stage,
// and the ticket display.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "core/TicketConfirm.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "frontend/MypageManager.h"

namespace {

// Turns a press of the start button, or a stage picked from a list, into either a confirmation
// pop-up or a direct move to the stage. Requests pass through popupConfirmTicketUse, which sorts
// them into free, ending, continued, replayed and newly paid stages and ties the chosen pop-up's
// Yes to goToNextScene. That method checks the tickets and starts scGoToNextScene, which spends
// one if the ticket confirmation is open, fades out and loads the scene. The pop-up references are
// shared state: whether goConfirm_TicketUse or goPopUp is set decides later branches, so closing a
// pop-up must also clear its reference.
constexpr int kLineNoTicket = 34;
constexpr int kLineResume = 64;
constexpr int kLineReplay = 79;
constexpr int kFreePoints = 5;

// Stages entered as endings (chapter, stage).
constexpr std::array<std::pair<int, int>, 15> kEndingStages{{
    {1, 27}, {2, 6}, {2, 31}, {2, 32}, {3, 25}, {4, 22}, {4, 30}, {4, 35},
    {4, 36}, {5, 2}, {5, 16}, {5, 24}, {5, 27}, {5, 30}, {5, 31},
}};

bool isDecimal(const std::string& text) {
    // The empty check comes first because all_of is true for an empty range. "12" passes, while
    // "-1", "Title" and "" do not, which is how stage requests are told from scene names.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void show(const eng::ObjRef& obj, bool on) {
    if (obj) obj->setActive(on);
}

}  // namespace

// --- The start button -----------------------------------------------------------------------

void MypageManager::ctrlGameStart() {
    // The order of the checks matters: the first three look at the challenge already held by
    // AppManager, and only when none of them applies is it overwritten with the saved next stage.
    AppManager& app = *AppManager::instance();
    if (chkSeamless()) return startGame();
    if (chkNonTicket()) {
        // Set before the pop-up opens, since popUpObj reads it to decide whether to hide the stage
        // list and closeEntryPopUp reads it to decide whether to bring the list back.
        bInCtrGameNonTicket = true;
        return popUpObj({"NonTicekt"});
    }
    if (endingJudge()) return popUpObj({"SelectStage"});
    if (saveStore().getInt("iPlayingGameContinue") == 1) return popUpObj({"Continue"});
    app.iChallengeChapter = stageNumber(saveStore().getString("sNextChapter", "1"));
    app.iChallengeStgNum = stageNumber(saveStore().getString("sNextStg", "0"));
    // The last "0" keeps this request out of the ending branch of popupConfirmTicketUse, which
    // needs a fourth argument of "1".
    const eng::Args next{std::to_string(app.iChallengeChapter), std::to_string(app.iChallengeStgNum), "1", "0"};
    if (isCleared(next)) {
        // This replay offer came from the start button and not from a stage list, so closing it
        // must not show a list. No stage is wired to its Yes here, unlike in openReplay.
        bInCtrGameYomikaesi = true;
        openPopUp("Common/yomikaesi", kLineReplay);
        return;
    }
    popupConfirmTicketUse(next);
}

void MypageManager::startGame() {
    const AppManager& app = *AppManager::instance();
    bFromStartBtn = true;
    startRoutine(scGoToNextScene({std::to_string(app.iChallengeChapter), std::to_string(app.iChallengeStgNum), "0"},
                                 false),
                 "scGoToNextScene");
}

// Differs from startGame in its source: the stage comes from iNextChapter and iNextStgNum, not
// from the current challenge.
void MypageManager::startGameNonTicket() {
    const AppManager& app = *AppManager::instance();
    bFromStartBtn = true;
    startRoutine(scGoToNextScene({std::to_string(app.iNextChapter), std::to_string(app.iNextStgNum), "0"}, false),
                 "scGoToNextScene");
}

// --- Which stages are special ----------------------------------------------------------------

bool MypageManager::endingJudge() const {
    // Judges the challenge held by AppManager, not a requested stage. With chapter 2 and stage 31
    // the pair {2, 31} matches; chapter 2 and stage 30 finds no pair and gives false.
    const AppManager& app = *AppManager::instance();
    return std::any_of(kEndingStages.begin(), kEndingStages.end(), [&](const auto& s) {
        return s.first == app.iChallengeChapter && s.second == app.iChallengeStgNum;
    });
}

// The extra isDecimal test on the stage demands real digits, so a stage text that is not a number
// cannot pass as stage 0.
bool MypageManager::chkSeamless(const eng::Args& a) const { return stageNumber(a[0]) == 1 && stageNumber(a[1]) == 0 && isDecimal(a[1]); }

bool MypageManager::chkSeamless() const {
    const AppManager& app = *AppManager::instance();
    return app.iChallengeChapter == 1 && app.iChallengeStgNum == 0;
}

bool MypageManager::chkNonTicket(const eng::Args& a) const {
    return ticket::isFreeStage(stageNumber(a[0]), stageNumber(a[1]));
}

bool MypageManager::chkNonTicket() const {
    const AppManager& app = *AppManager::instance();
    return ticket::isFreeStage(app.iChallengeChapter, app.iChallengeStgNum);
}

bool MypageManager::isCleared(const eng::Args& a) const {
    // The flags are kept in one string per chapter: {"2", "6"} asks for entry 6 of "sStage2_Comp"
    // and counts as cleared when that entry is "1".
    return PPManager::instance()->chkStrFlg("sStage" + a[0] + "_Comp", stageNumber(a[1])) == "1";
}

bool MypageManager::isChallenge(const eng::Args& a) const {
    const AppManager& app = *AppManager::instance();
    // Compares text, so the arguments must be written as to_string writes them: "1" matches
    // chapter 1, "01" would not.
    return a[0] == std::to_string(app.iChallengeChapter) && a[1] == std::to_string(app.iChallengeStgNum);
}

// --- A stage requested -----------------------------------------------------------------------

void MypageManager::popupConfirmTicketUse(const eng::Args& a) {
    // From here on the first match wins. The opening stage and the free stages leave before any
    // code that looks at paid stages or opens the ticket confirmation.
    if (chkSeamless(a)) return goToNextScene(a);
    if (chkNonTicket(a)) {
        popUpObj({"NonTicekt"});
        // Must follow popUpObj, which creates the goPopUp that holds this Yes button.
        wire(goPopUp, "PopUp/Label1/Btns/Yes", "goToNextScene", a);
        return;
    }
    // An ending request has exactly four arguments with "1" last. It skips every confirmation and
    // starts at once, with bEndingFlg raised beforehand.
    if (a.size() == 4 && a[3] == "1") {
        AppManager::instance()->bEndingFlg = true;
        startRoutine(scGoToNextScene({a[0], a[1], "0"}, true), "scGoToNextScene");
        return;
    }
    if (!saveStore().hasKey("sNowNewChallenge")) PPManager::instance()->saveAmazonAndKilnLocal("sNowNewChallenge", a[0] + "_" + a[1]);
    const std::string paid = saveStore().getString("sNowNewChallenge");
    const std::size_t cut = paid.find('_');
    // The saved form is chapter, underscore, stage. "2_31" has its underscore at 1, giving chapter
    // "2" and stage "31". The chapter is read as one character, so this holds for chapters 1 to 9.
    // Text without an underscore never matches.
    const bool lastPaid = cut != std::string::npos && paid.substr(0, 1) == a[0] && paid.substr(cut + 1) == a[1];
    // Two ways lead to the continue check: the stage is the last one recorded as paid, or a game
    // is in progress, no goPopUp is open and the current challenge is not an ending.
    if (lastPaid || (saveStore().getInt("iPlayingGameContinue") == 1 && !goPopUp && !endingJudge()))
        return chkContinue(a);
    if (!isCleared(a)) return openTicketConfirm(a);
    playSE("pera");
    hideStageList();
    openReplay(a);
}

void MypageManager::chkContinue(const eng::Args& a) {
    playSE("button");
    // A cleared stage is offered as a replay even when it is also the current challenge, because
    // this test runs first.
    if (isCleared(a)) {
        hideStageList();
        return openReplay(a);
    }
    if (isChallenge(a)) {
        hideStageList();
        openPopUp("Common/TyuudanPopBingo", kLineResume);  // its Yes continues the stage being played
        return;
    }
    // Reached when the stage is neither cleared nor the current challenge. It continues without a
    // ticket only if it is unlocked and is also the recorded paid stage; otherwise the ticket
    // confirmation opens.
    const bool open = PPManager::instance()->chkStrFlg("sStage" + a[0] + "_Lock_Open", stageNumber(a[1])) == "1";
    if (open && saveStore().getString("sNowNewChallenge") == a[0] + "_" + a[1]) {
        hideStageList();
        openPopUp("Common/TyuudanPopBingo", kLineResume);
        // The current challenge is a different stage here, so Yes has to carry this one
        // explicitly.
        wire(goPopUp, "PopUp/Label1/Btns/Yes", "goToNextScene", a);
        bNowChallenge = true;
        return;
    }
    openTicketConfirm(a);
}

void MypageManager::openReplay(const eng::Args& a) {
    openPopUp("Common/yomikaesi", kLineReplay);
    wire(goPopUp, "PopUp/Label1/Btns/Yes", "goToNextScene", a);
}

void MypageManager::openTicketConfirm(const eng::Args& a) {
    playSE("pera");
    // If the window cannot be created, nothing is wired and no ticket is spent, since spending
    // depends on goConfirm_TicketUse being set.
    if (!setObj("Mypage/Confirm_TicketUse", "Middle", goConfirm_TicketUse)) return;
    wire(goConfirm_TicketUse, "Window/Btns/Yes", "goToNextScene", a);
    ticket::showTickets(goConfirm_TicketUse, saveStore().getInt("iNowTicketNo"), saveStore().getInt("iStockTicketNo"));
}

void MypageManager::openPopUp(const std::string& path, int line) {
    if (setObj(path, "Middle", goPopUp)) setText(goPopUp, "PopUp/Label1", commonLine(line));
}

void MypageManager::hideStageList() {
    show(goPopUpStg, false);
    show(goOverRaySelectStagePopup, false);
}

void MypageManager::showStageList() {
    show(goPopUpStg, true);
    show(goOverRaySelectStagePopup, true);
}

// --- Accepting -------------------------------------------------------------------------------

void MypageManager::goToNextScene(const eng::Args& a) {
    // A first argument that is not a number is a scene name. Such moves skip the cleared and
    // ticket checks, and "Game" also marks a game in progress, which later makes ctrlGameStart
    // offer to continue.
    if (!isDecimal(a[0])) {
        playSE(a[0] == "Title" ? "button" : "startbutton");
        if (a[0] == "Game") PPManager::instance()->saveAmazonAndKilnLocal("iPlayingGameContinue", 1);
    } else if (isCleared(a)) {
        playSE("startbutton");
    } else if (noTicketAtAll()) {
        return;
    } else {
        playSE("startbutton");
    }
    startRoutine(scGoToNextScene(a, false), "scGoToNextScene");
}

// The confirmation open with neither a free nor a stock ticket: it says so, and its Yes
// starts nothing from now on.
bool MypageManager::noTicketAtAll() {
    // With the confirmation closed this is false whatever the ticket counts are, so starts from
    // the free, replay and continue pop-ups pass. One ticket of either kind is enough to go on.
    if (!goConfirm_TicketUse || saveStore().getInt("iNowTicketNo") != 0 || saveStore().getInt("iStockTicketNo") != 0)
        return false;
    playSE("button");
    for (const char* path : {"Window/Index", "Window/Text/Label", "Window/Text/StockCaption", "Window/Text/StockTicket",
                             "Window/Ticket", "Window/AM5"})
        MyMethod::ctrlChild(goConfirm_TicketUse, path, false);
    MyMethod::ctrlChild(goConfirm_TicketUse, "Window/Text/Label_GotoShop", true);
    setText(goConfirm_TicketUse, "Window/Text/Label_GotoShop", commonLine(kLineNoTicket));
    return true;
}

// The arguments are taken by value because the routine is suspended during the fade and needs its
// own copy when it resumes.
eng::Routine MypageManager::scGoToNextScene(eng::Args a, bool bED) {
    (void)bED;  // the ending entry takes the start path like every start without spending
    PPManager& pp = *PPManager::instance();
    const bool stage = isDecimal(a[0]);
    // Stage "0" of a chapter goes through "StartStage"; other stages load "Game" directly.
    const std::string stageScene = a[1] == "0" ? "StartStage" : "Game";
    std::string target;
    // Leaving the page disarms a pending share gift, which onApplicationPause would otherwise hand
    // out on the next return.
    bSNSButton = false;
    // The open confirmation is the signal that this start costs a ticket. The stage is then
    // recorded as the last paid one, for example "3_12", so that a later request for it reaches
    // chkContinue instead of asking for another ticket.
    if (goConfirm_TicketUse) {
        playSE("startbutton");
        if (ticket::spendOne(goConfirm_TicketUse) != ticket::Spent::None) setTicket();
        pp.saveAmazonAndKilnLocal("sNowNewChallenge", a[0] + "_" + a[1]);
        pp.setPP("sPlayingGameChapter", a[0]);
        pp.setPP("sPlayingGameStg", a[1]);
        target = stageScene;
    } else if (!stage) {
        playSE("button");
        target = a[0];
    } else {
        playSE("startbutton");
        pp.setPP("sPlayingGameChapter", a[0]);
        pp.setPP("sPlayingGameStg", a[1]);
        target = stageScene;
        bFromStartBtn = false;
        bNowChallenge = false;
    }
    // One value drives both the fade and the wait, so the scene changes when the fade is due to
    // end. "Gallery" gets 1.5 seconds, other targets 0.7.
    const float seconds = target == "Gallery" ? 1.5f : 0.7f;
    beginLeaving(seconds, goMiddleObj);
    co_await eng::seconds(seconds);
    AppManager& app = *AppManager::instance();
    if (stage && a[1] == "0") {
        app.iChallengeChapter = stageNumber(a[0]);
        app.iChallengeStgNum = 0;
    }
    // The target is stored before the move to "Load" is asked for.
    app.strLoadScene = target;
    app.setMoveScene("Load");
}

// The start of every leaving fade: blocker shown, "Common/BlackFadeOut_Panel5" under the holder
// with its fade running that long.
void MypageManager::beginLeaving(float seconds, eng::ObjRef& holder) {
    show(goAllNotActive, true);
    goBlackFadeOut = MyMethod::setInstantiate("Common/BlackFadeOut_Panel5");
    // A missing holder or a missing fade object does not stop the move: the callers still wait and
    // change the scene, just without the full effect.
    if (goBlackFadeOut && holder) MyMethod::setParrent(goBlackFadeOut, holder);
    eng::ObjRef fade = goBlackFadeOut ? goBlackFadeOut->findChild("Fade") : eng::ObjRef{};
    auto* tween = fade ? fade->getComponent<eng::TweenAlpha>() : nullptr;
    if (tween) tween->duration = seconds;
    else eng::Log::write("MypageManager: the black fade has no alpha tween at Fade");
}

// --- Closing the entry pop-ups ---------------------------------------------------------------

bool MypageManager::closeEntryPopUp(const std::string& which) {
    // The reference must be emptied as well: scGoToNextScene takes a set goConfirm_TicketUse to
    // mean that a ticket is to be spent.
    if (which == "ConfirmTicket") {
        MyMethod::setDestroyObj(goConfirm_TicketUse);
        goConfirm_TicketUse = {};
        return true;
    }
    bool backToList = false;
    if (which == "ContinueBingo" || which == "ContinueEtc") {
        backToList = true;
    } else if (which == "Yomikaesi") {
        // The flag is used once. Opened by the start button it suppresses the list and is reset,
        // so the next replay pop-up, opened from a list, brings the list back on closing.
        backToList = !bInCtrGameYomikaesi;
        bInCtrGameYomikaesi = false;
    } else if (which == "NonTicket") {
        backToList = !bInCtrGameNonTicket;
        bInCtrGameNonTicket = false;
    } else if (which != "Continue" && which != "aboutYomikaesi") {
        // False tells closePopupObj that the name is not handled here, so it can try the next
        // closer. Nothing has been changed at this point.
        return false;
    }
    if (backToList) showStageList();
    MyMethod::setDestroyObj(goPopUp);
    goPopUp = {};
    return true;
}

// --- The ticket display ----------------------------------------------------------------------

void MypageManager::setTicket() {
    // Everything is switched off first, so the display is right whether the count went up or down.
    for (const eng::ObjRef& point : goTicketGaugePoint) show(point, false);
    // The 05:00 mark goes once free tickets are back (a refill landing on this page).
    show(goAM5, false);
    int n = kFreePoints;
    if (saveStore().hasKey("iNowTicketNo")) {
        // A saved count above five is capped for display only: 8 lights five points and the stored
        // 8 stays. Zero shows the mark instead of points, and a negative count leaves everything
        // hidden.
        n = std::min(saveStore().getInt("iNowTicketNo"), kFreePoints);
        if (n == 0) return show(goAM5, true);
        if (n < 0) return;
    } else {
        // A save without a count starts full: five is stored, and n keeps its initial five for the
        // loop below.
        PPManager::instance()->saveAmazonAndKilnLocal("iNowTicketNo", kFreePoints);
    }
    // The second bound protects against a gauge with fewer point objects than tickets.
    for (int i = 0; i < n && std::size_t(i) < goTicketGaugePoint.size(); ++i) show(goTicketGaugePoint[std::size_t(i)], true);
}

void MypageManager::setTicketStock() {
    if (uiliStockTicketNo) uiliStockTicketNo->text = "+" + std::to_string(saveStore().getInt("iStockTicketNo"));
}
