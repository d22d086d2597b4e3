// Corridor and laboratory: view 9's right row, left row and elevator are sub-views inside
// the corridor's template, entered and left with a fade while the view itself stays built;
// the laboratory's two routines fade in place. Stages choose the sub-view by its flag and
// dress it through the hooks. Every routine ends with the search mode open.
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

namespace {

constexpr const char* kFade = "Common/FadeInOut0.5b";
constexpr int kCorridorLine = 8;
constexpr int kRightRowLine = 22;
constexpr int kElevatorLine = 37;

// The child of the view at that path; empty when no view is built or it lacks the child.
eng::ObjRef viewChild(const eng::ObjRef& goBg, const char* path) {
    return goBg ? goBg->findChild(path) : eng::ObjRef{};
}

}  // namespace

void StgBase::describeCorridor(eng::ClassBuilder<StgBase>& b) {
    b.routine("scGoToRouka", &StgBase::scGoToRouka);
    b.routine("scBackToRouka", &StgBase::scBackToRouka);
    b.routine("scGoToKenkyusitu", &StgBase::scGoToKenkyusitu);
    b.routine("scBackToKenkyusitu", &StgBase::scBackToKenkyusitu);
    b.method("chkLeft", &StgBase::chkLeft);
    b.method("chkRight", &StgBase::chkRight);
}

eng::Routine StgBase::scGoToRouka() {
    sceneops::playSound("walk");
    setBottomObj(kFade);
    co_await eng::seconds(0.5);
    setScGoToRoukaOpt();
    if (bRightGorrelTap) {
        show(viewChild(goBg, "right/bgRightRow"), true);
        if (bOriFlg)
            show(viewChild(goBg, "ori"), true);
        else
            setCorridorPlaceLabel(kRightRowLine);
    } else if (bLeftGorrelTap) {
        show(viewChild(goBg, "left/bgLeftRow"), true);
        show(viewChild(goBg, "ori"), true);
    } else if (bEreveter) {
        setCorridorPlaceLabel(kElevatorLine);
        show(viewChild(goBg, "ereveter/bgEreveter"), true);
        show(viewChild(goBg, "ereveter/leverCol"), true);
        show(viewChild(goBg, "ereveter/btnPanel"), true);
        if (bLever1On && !bLeverMove) show(viewChild(goBg, "ereveter/leverCol/lever1"), true);
    }
    reopenSearchMode();
    co_await eng::seconds(0.5);
    setButtonColorDefult();
}

eng::Routine StgBase::scBackToRouka() {
    sceneops::playSound("walk");
    setBottomObj(kFade);
    co_await eng::seconds(0.5);
    setCorridorPlaceLabel(kCorridorLine);
    // Before the flag is cleared, so the stage still sees which sub-view it leaves.
    setScBackToRoukaOpt();
    if (bRightGorrelTap) {
        bRightGorrelTap = false;
        show(viewChild(goBg, "right/bgRightRow"), false);
        if (bOriFlg) {
            show(viewChild(goBg, "ori"), false);
            bOriFlg = false;
        }
    } else if (bLeftGorrelTap) {
        bLeftGorrelTap = false;
        show(viewChild(goBg, "ori"), false);
        show(viewChild(goBg, "left/bgLeftRow"), false);
    } else if (bEreveter) {
        bEreveter = false;
        show(viewChild(goBg, "ereveter/bgEreveter"), false);
        // The socket and the panel stay: the stage's hook hides them if it wants.
        if (bLever1On && !bLeverMove) show(viewChild(goBg, "ereveter/leverCol/lever1"), false);
    }
    reopenSearchMode();
    setButtonColorDefult();
}

eng::Routine StgBase::scGoToKenkyusitu() {
    setBottomObj(kFade);
    co_await eng::seconds(0.5);
    // The corridor's hook, on purpose: stages dress the laboratory through it too.
    setScGoToRoukaOpt();
    reopenSearchMode();
    resetStandChara();
    bCharaStandBg = false;
    co_await eng::seconds(0.5);
    setButtonColorDefult();
}

eng::Routine StgBase::scBackToKenkyusitu() {
    setBottomObj(kFade);
    co_await eng::seconds(0.5);
    setScBackToKenkyusituOpt();
    reopenSearchMode();
    resetStandChara();
    bCharaStandBg = false;
    setButtonColorDefult();
}

void StgBase::chkRouyaBackBtnOn() {
    if (iNowBg != 9 || bGoToRoukaBackLock) return;
    if (bRightGorrelTap || bLeftGorrelTap || bEreveter) show(viewChild(goBg, "back"), true);
}

void StgBase::chkRouyaBackBtnOff() {
    if (iNowBg == 9) show(viewChild(goBg, "back"), false);
}

void StgBase::chkLeft() {
    eng::ObjRef back = viewChild(goBg, "left/back");
    if (bRightGorrelTap && back && !back->activeSelf()) show(back, true);
}

void StgBase::chkRight() {
    eng::ObjRef back = viewChild(goBg, "right/back");
    if (bLeftGorrelTap && back) show(back, !back->activeSelf());
}

void StgBase::reopenSearchMode() {
    closeFooterMenu(eng::Args{"Search", ""});
    openFooterMenu(eng::Args{"Search", ""});
}

void StgBase::setCorridorPlaceLabel(int iLine) {
    GameManager* gm = GC_GameManager.get();
    if (gm && gm->UilPlaceNameRabel) gm->UilPlaceNameRabel->text = strPlaceTmpLoadText[iLine];
}
