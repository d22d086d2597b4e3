// Moving between views: the move menu with one button per place of the stage's move list,
// the walk with its fade to the chosen view, the menu's close, and the direct switch that
// view templates use.
#include <array>

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "stage/FooterUi.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"
#include "stage/StgBase.h"

using sceneops::comp;
using sceneops::show;

namespace {

// Pairs a view number with the instance name of its button in the move menu.
struct MoveButton {
    int view;
    const char* object;
};
// Views 13 and 14 have no entry; for a number that is not listed chkRetunMoveBtn falls back to
// goTmp.
const std::array<MoveButton, 15> kMoveButtons = {{
    {1, "tika1_genkan(Clone)"},       {2, "tika2_syokudou(Clone)"},   {3, "tika3_330(Clone)"},
    {4, "tika3_rouka(Clone)"},        {5, "tika3_318(Clone)"},        {6, "tika4_kanrininsitu(Clone)"},
    {7, "tika5_syoko(Clone)"},        {8, "tika6_soukansitumusitu(Clone)"}, {9, "tika7_rougoku(Clone)"},
    {10, "tika8_goumonsitu(Clone)"},  {11, "tika9_kenkyusitu(Clone)"}, {12, "tika10_saibaisitu(Clone)"},
    {15, "asakusajyuunikai(Clone)"},  {16, "asakusadera(Clone)"},     {17, "hyoutan(Clone)"},
}};

// Two columns, four rows; the left button of the second row sits at -151.23 as laid out.
const std::array<eng::Vec3, 8> kButtonCells = {{
    {-134, 0, 0}, {134, 0, 0}, {-134, -151.23f, 0}, {134, -150, 0},
    {-134, -300, 0}, {134, -300, 0}, {-134, -450, 0}, {134, -450, 0},
}};

constexpr const char* kScrollView = "MoveMenu/SelectBtns/Scroll View";

void resetScroll(const eng::ObjRef& moveMenu) {
    if (auto* scroll = comp<eng::ScrollView>(footerui::child(moveMenu, kScrollView))) scroll->resetPosition();
}

}  // namespace

// moveView starts its walk by the text "scMoveView", so that string and the one registered here
// have to stay the same.
void StgBase::describeMove(eng::ClassBuilder<StgBase>& b) {
    b.method("moveView", &StgBase::moveView);
    b.method("autoMoveView", &StgBase::autoMoveView);
    b.routine("scMoveOpen", &StgBase::scMoveOpen);
    b.routine("scMoveView", &StgBase::scMoveView);
}

eng::Routine StgBase::scMoveOpen() {
    GameManager* gm = GC_GameManager.get();
    bMoveMenuOpen = true;
    // Leaves before input is blocked, so a missing manager cannot leave the stage blocked.
    if (!gm) co_return;
    setAllNotActive(true);
    show(gm->goOverRay, true);
    chkFileMenuOverRayDepth();
    // The buttons are built before the menu is shown and its scroll position is reset, so the list
    // is complete when it appears.
    setMakeMoveBtn();
    show(gm->goMoveMenu, true);
    resetScroll(gm->goMoveMenu);
    footerui::showChild(gm->goMoveMenu, "MoveTitle", true);
    setTwp(footerui::child(gm->goMoveMenu, "MoveMenu"), "normal");
    // Shorter than the half-second slide that setTwp sets, so the place mark appears and taps
    // return while the panel is still settling.
    co_await eng::seconds(0.3);
    // A view the list does not hold has no place to mark.
    if (const std::string* place = dicStrMovePossiblePlace.find(iNowBg))
        footerui::showChild(eng::world().find(*place + "(Clone)"), "NowPlace", true);
    setAllNotActive(false);
    tmpNull();
}

void StgBase::setMakeMoveBtn() {
    for (const auto& [view, name] : dicStrMovePossiblePlace) {
        (void)view;
        setMoveBtnObj("MoveBtn/" + name);
    }
    // setMoveBtnPos counts this up once per button; back at 0, the next opening fills the grid
    // from its first cell.
    iCounter = 0;
}

void StgBase::setMoveBtnObj(const std::string& strPath) {
    GameManager* gm = GC_GameManager.get();
    goTmp = MyMethod::setInstantiate(strPath);
    if (gm) MyMethod::setParrent(goTmp, gm->goMoveScrollBtn);
    setMoveBtnPos(goTmp);
}

// The count picks the cell: the fourth button, at count 3, goes to (134, -150). Beyond the eight
// cells a button lands at the origin. The count rises even for an empty target, so a button that
// could not be made leaves a gap.
void StgBase::setMoveBtnPos(eng::ObjRef goTarget) {
    const std::size_t cell = std::size_t(iCounter);
    const eng::Vec3 at = cell < kButtonCells.size() ? kButtonCells[cell] : eng::Vec3{0, 0, 0};
    if (goTarget) MyMethod::setLocalPosition(goTarget, at.x, at.y, at.z);
    ++iCounter;
}

void StgBase::moveView(const eng::Args& strArrArgs) {
    // One walk at a time; isCloseMoveMenu clears the flag when it closes the open menu.
    if (bMoveViewBtn) return;
    auto view = scriptcell::integer(strArrArgs[0]);
    if (!view) {
        eng::Log::write("move: moveView needs a view number, got \"" + strArrArgs[0] + "\"");
        return;
    }
    // Set only after the number has been read, so a bad argument leaves the menu usable.
    bMoveViewBtn = true;
    iNowBg = *view;
    // The walk holds every tap until it ends: the menu's close button, or a second place,
    // would otherwise build the view twice.
    setAllNotActive(true);
    // The walk is given the tapped place's button so that it can start the colour tween on it.
    startRoutine("scMoveView", chkRetunMoveBtn(iNowBg));
}

eng::ObjRef StgBase::chkRetunMoveBtn(int iTarget) {
    for (const auto& b : kMoveButtons)
        if (b.view == iTarget) return eng::world().find(b.object);
    return goTmp;
}

// The walk takes 1.5 seconds before the view changes: 0.5 for the button's colour, then 1.0 from
// the moment the fade is put up. The view is switched only after that, and after the menus are
// closed.
eng::Routine StgBase::scMoveView(eng::ObjRef goTarget) {
    GameManager* gm = GC_GameManager.get();
    sceneops::playSound("walk");
    setTweenColor(goTarget);
    co_await eng::seconds(0.5);
    if (gm) setBottomObj("Common/FadeInOut1.0b", goFadeInOut);
    setTwp(gm ? footerui::child(gm->goMoveMenu, "MoveMenu") : eng::ObjRef{}, "reverse");
    // Covers the menu's 0.2-second slide out; the wait after it fills up the fade's full second.
    co_await eng::seconds(0.2);
    co_await eng::seconds(0.8);
    if (bCharaStandBg) {
        resetStandChara();
        bCharaStandBg = false;
    }
    if (bSearchMenuOpen) closeFooterMenu(eng::Args{"Search", ""});
    // Closes without the cancel sound, and also frees bMoveViewBtn for the next walk.
    isCloseMoveMenu(false);
    // Before the view's hooks, which may block input for a talk of their own.
    setAllNotActive(false);
    setObjBg();
    if (gm) {
        show(gm->goFooter, true);
        show(gm->goPopUpBack, false);
    }
}

void StgBase::setTweenColor(eng::ObjRef goTarget) {
    twcTmp = eng::CompRef<eng::TweenColor>(comp<eng::TweenColor>(goTarget));
    if (eng::TweenColor* tween = twcTmp.get()) tween->setEnabled(true);
}

void StgBase::setTwp(eng::ObjRef goTarget, const std::string& strType) {
    // goTarget is read only while twpTmp is empty; otherwise the tween already held is used again,
    // whatever target is passed.
    if (!twpTmp) {
        twpTmp = eng::CompRef<eng::TweenPosition>(comp<eng::TweenPosition>(goTarget));
        if (eng::TweenPosition* tween = twpTmp.get()) tween->setEnabled(true);
    }
    eng::TweenPosition* tween = twpTmp.get();
    if (!tween) return;
    // Only "reverse" slides the panel out, from 87.57 down to -380 in 0.2 seconds; any other text
    // slides it in over 0.5.
    const bool bOut = strType == "reverse";
    tween->duration = bOut ? 0.2f : 0.5f;
    const float yFrom = bOut ? 87.57f : -380;
    const float yTo = bOut ? -380 : 87.57f;
    tween->from.x = 0;
    tween->from.y = yFrom;
    tween->to.x = 0;
    tween->to.y = yTo;
    // Rewound after the new ends are set, so a tween that has already played runs again from its
    // new start.
    tween->resetToBeginning();
    tween->setEnabled(true);
}

bool StgBase::isCloseMoveMenu(bool bSoundOn) {
    if (bSoundOn) sceneops::playSound("cancel");
    // The result says whether there was an open menu to close; the sound above plays in either
    // case.
    if (!bMoveMenuOpen) return false;
    if (GameManager* gm = GC_GameManager.get()) {
        footerui::setDepth(gm->goOverRay, 60);
        // The buttons are removed by tag, so the next opening builds its list without leftovers
        // from this one.
        MyMethod::setDestroyTag("MoveBtn");
        show(gm->goOverRay, false);
        show(gm->goMoveMenu, false);
        resetScroll(gm->goMoveMenu);
    }
    bMoveViewBtn = false;
    bMoveMenuOpen = false;
    return true;
}

// Switches at once, with no walk, fade or menu, and leaves bMoveViewBtn and the input block alone.
void StgBase::autoMoveView(const eng::Args& strArrArgs) {
    auto view = scriptcell::integer(strArrArgs[0]);
    if (!view) {
        eng::Log::write("move: autoMoveView needs a view number, got \"" + strArrArgs[0] + "\"");
        return;
    }
    sceneops::playSound("view");
    if (bCharaStandBg) {
        resetStandChara();
        bCharaStandBg = false;
    }
    iNowBg = *view;
    setObjBg();
    // Runs after the new view is built, when what only the old view used can be released.
    eng::world().resources().unloadUnused();
}
