// Footer menu: the four buttons and their states, opening and closing the panels they lead
// to, the reopening after a talk and the game menu. The search mode is in StgBase_search.cpp,
// the file panel in StgBase_file.cpp, the move menu in StgBase_move.cpp.
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "stage/FooterUi.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using footerui::kGray;
using footerui::kWhite;
using sceneops::show;

namespace {
// Leads from the footer buttons to the panels and back. openFooterMenu hides the footer and starts
// the routine of the panel named in its first argument, and closeFooterMenu shows the footer again
// and undoes what that panel left on screen. setEndFooterMenu reopens the search or the file after
// a talk, using flags set when the talk began from there. The button helpers grey out or restore
// single buttons, and the move and search buttons come back together only as far as the stage
// allows them.
constexpr const char* kSoundOn = "SoundOn";
}  // namespace

void StgBase::describeFooter(eng::ClassBuilder<StgBase>& b) {
    // Buttons and startRoutine name their target by these strings, so a string changed here must
    // also change where it is bound, as with "closeFooterMenu" in the file panel.
    b.method("openFooterMenu", &StgBase::openFooterMenu);
    b.method("closeFooterMenu", &StgBase::closeFooterMenu);
    b.method("setFileItemBtn", &StgBase::setFileItemBtn);
    b.method("setFileCharaBtn", &StgBase::setFileCharaBtn);
    b.method("openFileChange", &StgBase::openFileChange);
    b.method("openFileDetail", &StgBase::openFileDetail);
    b.method("closeDetailItem", &StgBase::closeDetailItem);
    b.method("resetArchiveItemDetaili", &StgBase::resetArchiveItemDetaili);
    b.method("closeMenuPopUp", &StgBase::closeMenuPopUp);
    b.routine("scFileMenuOpen", &StgBase::scFileMenuOpen);
    b.routine("scSearchMenuOpen", &StgBase::scSearchMenuOpen);
    b.routine("scMenuOpen", &StgBase::scMenuOpen);
}

// ---- Button states ------------------------------------------------------------------------

void StgBase::setButtonColorGray() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    footerui::setButton(gm->goSearchBtn, kGray, false);
    footerui::setButton(gm->goMoveBtn, kGray, false);
}

void StgBase::setButtonColorDefult() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    // Greying is unconditional but restoring is not: a button whose flag is false keeps its
    // present state.
    if (bMoveInPossible) footerui::setButton(gm->goMoveBtn, kWhite, true);
    if (bSerchInPossible) footerui::setButton(gm->goSearchBtn, kWhite, true);
}

void StgBase::setMenuButtonColorGray() {
    if (GameManager* gm = GC_GameManager.get()) footerui::setButton(gm->goMenuBtn, kGray, false);
}

void StgBase::setFileButtonColorGray() {
    if (GameManager* gm = GC_GameManager.get()) footerui::setButton(gm->goFileBtn, kGray, false);
}

void StgBase::setFileButtonColorDefult() {
    if (GameManager* gm = GC_GameManager.get()) footerui::setButton(gm->goFileBtn, kWhite, true);
}

void StgBase::setMoveButtonColorDefult() {
    if (GameManager* gm = GC_GameManager.get()) footerui::setButton(gm->goMoveBtn, kWhite, true);
}

void StgBase::initFooterMenu() {
    if (GameManager* gm = GC_GameManager.get()) show(gm->goFooter, true);
}

void StgBase::setFooterBtnParam(int iNowBgNumber) {
    (void)iNowBgNumber;
    // The background number has no effect here; the decision is left to the hook.
    setFooterBtnParamOpt();
}

void StgBase::chkFileMenuOverRayDepth() {
    // The condition covers both flags before the choice is made: a talk or an open move menu gives
    // depth 89, otherwise 60. isCloseFileMenu sets 60 again when it brings the talk window back.
    if (GameManager* gm = GC_GameManager.get())
        footerui::setDepth(gm->goOverRay, bTalkingFlg || bMoveMenuOpen ? 89 : 60);
}

// ---- Opening and closing ------------------------------------------------------------------

void StgBase::openFooterMenu(const eng::Args& strArrArgs) {
    GameManager* gm = GC_GameManager.get();
    tmpNull();
    strSelectItemName.clear();
    if (gm) show(gm->goFooter, false);
    // Two arguments are required, the panel and the sound mark. An empty second one opens the
    // panel without the sound played here, as setEndFooterMenu does.
    const std::string& panel = strArrArgs[0];
    const bool bSound = strArrArgs[1] == kSoundOn;
    if (panel == "File") {
        if (bSound) sceneops::playSound("pera");
        // isCloseFileMenu repeats this condition to show the window again, so the two must be
        // changed together.
        if (gm && (bTalkingFlg || !strQuestionText.empty())) show(gm->goTalkCommon, false);
        startRoutine("scFileMenuOpen");
    } else if (panel == "Search") {
        if (bSound) sceneops::playSound("button");
        if (gm) gm->bFileMenuItem = true;
        startRoutine("scSearchMenuOpen");
    } else if (panel == "Move") {
        if (bSound) sceneops::playSound("button");
        startRoutine("scMoveOpen");
    } else if (panel == "Menu") {
        if (bSound) sceneops::playSound("button");
        startRoutine("scMenuOpen");
    }
}

void StgBase::closeFooterMenu(const eng::Args& strArrArgs) {
    GameManager* gm = GC_GameManager.get();
    if (strArrArgs[1] == kSoundOn) sceneops::playSound("cancel");
    if (gm) {
        show(gm->goFooter, true);
        // Dropping the selection does not affect the next test, which reads bZmItemSelect. The
        // zoom has to go before the panel under it is closed.
        gm->bItemSelect = false;
        if (gm->bZmItemSelect) destroyZmItem();
    }
    const std::string& panel = strArrArgs[0];
    if (panel == "File") {
        isCloseFileMenu();
    } else if (panel == "Search") {
        isCloseSearchMenu();
        chkChangeViewBtn();
        chkRouyaBackBtnOff();
        // The standing character is rebuilt when the search closes, but not during a talk or where
        // bCharaNoStand forbids it.
        if (bCharaStandBg && !strStandChara.empty() && !bTalkingFlg && !bCharaNoStand) {
            resetStandChara();
            setStandChara(strStandChara, "0");
        }
        // During a talk the zoomed background stays. Otherwise its overlay, cancel button and
        // object go together, and the flag is cleared before the hook runs.
        if (gm && gm->bZmBgSelect && !bTalkingFlg) {
            show(gm->goOverRay, false);
            show(gm->goZmBgCancel, false);
            MyMethod::setDestroyObj(goZmBg);
            goZmBg.reset();
            gm->bZmBgSelect = false;
            resetBgZmOpt();
        }
        resetSerchOpt();
    } else if (panel == "Move") {
        isCloseMoveMenu(true);
    }
    tmpNull();
}

// ---- After a talk -------------------------------------------------------------------------

void StgBase::setEndFooterMenu(const std::string& strFadeTime, const std::string& strQuestion,
                               const std::string& strDicNum) {
    if (bTalkingFlg) return;
    // A talk that leads on to a fade, a question, a result or another stage must not bring a panel
    // back, nor may one end while the lock is set.
    const bool bPlainEnd =
        strFadeTime.empty() && strQuestion.empty() && !bScGoToResult && !bLeaving && !bEndFooterMenuLock;
    if (!bPlainEnd) return;
    if (bSearchModeTalking) {
        openFooterMenu(eng::Args{"Search", ""});
        // Cleared after the reopening, so one talk brings the search back once; the file's flag
        // below is handled the same way.
        bSearchModeTalking = false;
    }
    if (bFileModeTalking) {
        openFooterMenu(eng::Args{"File", ""});
        GameManager* gm = GC_GameManager.get();
        // An item gained in the talk may have bound this button to the closing of its zoom. Once
        // no zoom is left, the button closes the file again.
        if (gm && !gm->bZmItemSelect && gm->goFileMenu)
            MyMethod::setBm(gm->goFileMenu->findChild("reset"), "closeFooterMenu",
                            MyDT::EnumBtnTarget::SceneManager, eng::Args{"File", kSoundOn}, false);
        bFileModeTalking = false;
        if (bCharaStandBg && !strStandChara.empty() && !bTalkingFlg) {
            resetStandChara();
            setStandChara(strStandChara, strDicNum);
        }
    }
}

// ---- Game menu ----------------------------------------------------------------------------

eng::Routine StgBase::scMenuOpen() {
    sceneops::playSound("button");
    // Input stays blocked for 0.3 seconds while the menu appears.
    setAllNotActive(true);
    setMiddleObj("Common/Menu");  // the menu's own component removes it; not held here
    co_await eng::seconds(0.3);
    setAllNotActive(false);
}

void StgBase::closeMenuPopUp() {
    GameManager* gm = GC_GameManager.get();
    sceneops::playSound("cancel");
    if (gm) {
        show(gm->goPopUpBack, false);
        show(gm->goFooter, true);
    }
    MyMethod::setDestroyObj(goMenuPopUp);
    goMenuPopUp.reset();
}
