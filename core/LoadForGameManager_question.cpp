// Between-stages scene: the question about the next stage and the pop-ups that decline it.
#include <string>

#include "core/AppManager.h"
#include "core/LoadForGameManager.h"
#include "core/MyCSVLoad.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "core/TicketConfirm.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"

namespace {

// Line numbers in strAppManagerLoadText, read by setPopUpText; the table and these constants have
// to change together.
constexpr int kLineGoToMyPage = 5;
constexpr int kLineNoTicket = 34;
constexpr int kLineReplay = 79;
constexpr int kLineFreeStage = 83;
constexpr int kLineLoginTitle = 84;
constexpr int kLineLoginExplain = 85;
constexpr int kLineLoginCaution = 86;

}  // namespace

// The answered pop-up goes first, because the routine may put a new one into goPopUp. On the way
// back from the my-page question the confirmation is already gone, as setGoToMypagePop clears it.
void LoadForGameManager::popupConfirmTicketUse(const eng::Args& strAry) {
    MyMethod::setDestroyObj(goPopUp);
    goPopUp.reset();
    startRoutine("scPopUpTicket", strAry);
}

eng::Routine LoadForGameManager::scPopUpTicket(eng::Args strAry) {
    const int free = saveStore().getInt("iNowTicketNo");
    const int stock = saveStore().getInt("iStockTicketNo");
    PPManager* pp = PPManager::instance();
    const std::string stage2_5 = pp->chkStrFlg("sStage2_Comp", 5);
    // The login notice comes before stage 2-5 while that stage is uncleared and iLogInBonusShow is
    // 0. The panel sets that number to 1, so when closePopupObj asks again the ordinary question
    // follows.
    if (strAry[0] == "2" && strAry[1] == "5" && saveStore().getInt("iLogInBonusShow") == 0 && stage2_5 == "0") {
        setSyosinsyaLogInPanel();
        co_return;
    }
    // Set straight into the store: it becomes durable with the next save.
    if (stage2_5 == "1" && saveStore().getInt("iLogInBonusShow") == 0) saveStore().setInt("iLogInBonusShow", 1);

    // Tested before isCleared, so a cleared free stage gets this pop-up and not the replay one.
    // The stage is recorded as the challenge already here, before the player answers.
    if (chkNonTicket(strAry)) {
        playSE("button");
        setObj("Common/NonTicektPop", "Middle", goPopUp);
        setPopUpText(goPopUp, "PopUp/Label1", kLineFreeStage, true);
        wireYes(goPopUp, "PopUp/Label1/Btns/Yes", strAry);
        setChallenge(strAry);
        pp->setPP("sPlayingGameChapter", strAry[0]);
        pp->setPP("sPlayingGameStg", strAry[1]);
        co_return;
    }
    co_await eng::waitFor(startRoutine("scMovieChk"));

    if (isCleared(strAry)) {
        setObj("Common/yomikaesi", "Middle", goPopUp);
        setPopUpText(goPopUp, "PopUp/Label1", kLineReplay, true);
        wireYes(goPopUp, "PopUp/Label1/Btns/Yes", strAry);
    } else if (free != 0 || stock != 0) {
        playSE("pera");
        makeTicketPopUp(strAry, free, stock);
    } else {
        // makeTicketPopUp clears bNoTicketForm_, so the flag can only be set after it. The Yes
        // button is wired here too, but goToNextScene returns while both counts are 0.
        makeTicketPopUp(strAry, 0, 0);
        setPopUpText(goConfirm_TicketUse, "Window/Text/Label", kLineNoTicket, true);
        bNoTicketForm_ = true;
    }
}

void LoadForGameManager::redrawTicketConfirm() {
    if (!goConfirm_TicketUse) return;
    const int free = saveStore().getInt("iNowTicketNo");
    const int stock = saveStore().getInt("iStockTicketNo");
    // Opened with 0 and 0, a refill to 1 and 0 rebuilds the window; opened with 2 and 0, a change
    // to 3 and 0 only passes the new counts to showTickets.
    if (bNoTicketForm_ && (free != 0 || stock != 0)) {
        // The "no ticket left" text no longer holds: ask again with the tickets now held.
        MyMethod::setDestroyObj(goConfirm_TicketUse);
        goConfirm_TicketUse.reset();
        makeTicketPopUp(confirmArgs_, free, stock);
        return;
    }
    ticket::showTickets(goConfirm_TicketUse, free, stock);
}

// The co_return is what makes this a coroutine; an empty body would return no Routine to wait for.
eng::Routine LoadForGameManager::scMovieChk() { co_return; }

void LoadForGameManager::setSyosinsyaLogInPanel() {
    setObj("Common/LogInKokuti", "Middle", goPopUp);
    setPopUpText(goPopUp, "Popup/titleText", kLineLoginTitle, true);
    setPopUpText(goPopUp, "Popup/explain", kLineLoginExplain, true);
    setPopUpText(goPopUp, "Popup/tyuui", kLineLoginCaution, true);
    PPManager* pp = PPManager::instance();
    pp->saveAmazonAndKilnLocal("iLogInBonus", 0);
    pp->saveAmazonAndKilnLocal("iLogInBonusShow", 1);
}

void LoadForGameManager::makeTicketPopUp(const eng::Args& strAry, int iTmp, int iTmp2) {
    // Kept for redrawTicketConfirm, which passes confirmArgs_ itself back in when it rebuilds the
    // window.
    confirmArgs_ = strAry;
    bNoTicketForm_ = false;
    if (!setObj("Mypage/Confirm_TicketUseForLoad", "Middle", goConfirm_TicketUse)) return;
    wireYes(goConfirm_TicketUse, "Window/Btns/Yes", strAry);
    ticket::showTickets(goConfirm_TicketUse, iTmp, iTmp2);
}

void LoadForGameManager::closePopupObj(const eng::Args& strArrArgs) {
    const std::string& which = strArrArgs[0];
    if (which != "Yomikaesi" && which != "NonTicket" && which != "LogInKokuti") return;
    playSE("cancel");
    MyMethod::setDestroyObj(goPopUp);
    goPopUp.reset();
    // Closing the login notice declines no stage, so it leads back to the question; the other two
    // go on to the my-page pop-up.
    if (which == "LogInKokuti") popupConfirmTicketUse(nextStageArgs());
    else setGoToMypagePop();
}

void LoadForGameManager::setGoToMypagePop() {
    playSE("button");
    // While this reference is set, scGoToNextScene takes an accept as the confirmed stage, so it
    // has to be cleared before the my-page question opens.
    MyMethod::setDestroyObj(goConfirm_TicketUse);
    goConfirm_TicketUse.reset();
    setObj("Mypage/GoToMypage", "Middle", goPopUp);
    setPopUpText(goPopUp, "Window/Label1", kLineGoToMyPage, false);
}

void LoadForGameManager::setChapAndStg() {
    playSE("cancel");
    popupConfirmTicketUse(nextStageArgs());
}

void LoadForGameManager::setPopUpText(const eng::ObjRef& popup, const std::string& path, int line, bool lineBreaks) {
    const std::string& text = AppManager::instance()->strAppManagerLoadText[line];
    setLabelText(popup, path, lineBreaks ? MyCSVLoad::_TextReplacement(text, '@') : text);
}

void LoadForGameManager::setLabelText(const eng::ObjRef& popup, const std::string& path, const std::string& text) {
    eng::ObjRef obj = popup ? popup->findChild(path) : eng::ObjRef{};
    auto* label = obj ? obj->getComponent<eng::Label>() : nullptr;
    // A missing pop-up or child costs only this one text and a log line; the caller goes on
    // building the rest.
    if (!label) return eng::Log::write("LoadForGameManager: no label at " + path);
    label->text = text;
}

void LoadForGameManager::wireYes(const eng::ObjRef& popup, const std::string& path, const eng::Args& strAry) {
    goTmp = popup ? popup->findChild(path) : eng::ObjRef{};
    // strAry travels with the button and comes back as goToNextScene's argument; the quoted name
    // has to match the one in describe.
    MyMethod::setBm(goTmp, "goToNextScene", MyDT::EnumBtnTarget::SceneManager, strAry, false);
}
