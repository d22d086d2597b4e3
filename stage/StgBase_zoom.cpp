// Background zooms: a close-up of part of a view, one at a time, opened by stage code and
// closed by a reset (dials back to 0 and the stage's hook), by a close control's message, or
// by the second-level close.
#include "core/MyMethod.h"
#include "engine/scene/World.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

void StgBase::describeZoom(eng::ClassBuilder<StgBase>& b) { b.method("resetBgZm", &StgBase::resetBgZm); }

void StgBase::setBgZm(const std::string& strZoomName) {
    MyMethod::setDestroyObj(goZmBg);
    goZmBg.reset();
    hideTakenPickUps(setMiddleObj("Still/" + strZoomName, goZmBg));
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    show(gm->goOverRay, true);
    show(gm->goZmBgCancel, true);
    gm->bZmBgSelect = true;
}

void StgBase::resetBgZm(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "SoundOn") sceneops::playSound("cancel");
    MyMethod::setDestroyObj(goZmBg);
    goZmBg.reset();
    if (GameManager* gm = GC_GameManager.get()) {
        show(gm->goZmBgCancel, false);
        show(gm->goOverRay, false);
        gm->bZmBgSelect = false;
    }
    iDaiyaruCounterFour = iDaiyaruCounterThree = iDaiyaruCounterTwo = iDaiyaruCounterOne = 0;
    resetBgZmOpt();
}

void StgBase::closeBgZoom() {
    sceneops::playSound("cancel");
    MyMethod::setDestroyObj(goZmBg);
    goZmBg.reset();
    if (GameManager* gm = GC_GameManager.get()) gm->bZmBgSelect = false;
    showStandChara();
    closeBgZoomOpt();
    eng::world().resources().unloadUnused();
}

void StgBase::closeBgZoomSecond() {
    sceneops::playSound("cancel");
    MyMethod::setDestroyObj(goZmBg2);
    goZmBg2.reset();
    if (GameManager* gm = GC_GameManager.get()) show(gm->goMask, false);
    closeBgZoomSecondOpt();
    eng::world().resources().unloadUnused();
}
