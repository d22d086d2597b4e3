// Stg5_4: the cultivation room's devices, the two-handle door lock and the soft ground.
#include <cmath>

#include "chapters/chapter5/LabSearch.h"
#include "core/BtnMng.h"
#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

constexpr int kLeftAnswer = 1;
constexpr int kRightAnswer = 9;

// The angle as the engine keeps it after a turn, 0 up to 360 degrees.
float wrapped(float fDegrees) {
    const float r = std::fmod(fDegrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

// Turns the object from where it stands by fAdd degrees; returns the angle it ends at.
float turnBy(const eng::ObjRef& obj, float fAdd) {
    auto* tween = comp<eng::TweenRotation>(obj);
    if (!obj || !tween) return 0;
    const float from = wrapped(obj->localEuler.z);
    tween->from = {0, 0, from};
    tween->to = {0, 0, from + fAdd};
    tween->resetToBeginning();
    tween->playForward();
    return from + fAdd;
}

}  // namespace

eng::ObjRef Stg5_4::zoomChild(const std::string& strPath) const {
    return goZmBg ? goZmBg->findChild(strPath) : eng::ObjRef{};
}

// ---- The door's handle lock ---------------------------------------------------------------

Stg5_4::Handle Stg5_4::handle(bool bLeft) {
    if (bLeft) return {"lock_sun", fNowLeftHandlePos, iLeftHandleCorrectNo, bLeftHandleCorrect, kLeftAnswer};
    return {"lock_moon", fNowRightHandlePos, iRightHandleCorrectNo, bRightHandleCorrect, kRightAnswer};
}

void Stg5_4::openDoorZoom() {
    if (bAllHandleCorrect) return;
    resetBgZm(eng::Args{"SoundOff"});
    playSound("zoom");
    setBgZm("Zm_saibaiDoor");
    setParamHandle();
}

// The handles stand where the player left them in this visit.
void Stg5_4::setParamHandle() {
    for (bool left : {true, false}) {
        const Handle h = handle(left);
        for (const std::string& name : {std::string(h.strName), std::string(h.strName) + "_Shadow"})
            if (eng::ObjRef o = zoomChild(name)) o->localEuler = {0, 0, h.fPos};
    }
}

void Stg5_4::handleMove(const eng::Args& strArrArgs) {
    const std::string& side = strArrArgs[0];
    moveTween(side);
    CorrectChk(side);
}

void Stg5_4::moveTween(const std::string& strSide) {
    playSound("nezi");
    if (strSide != "Left" && strSide != "Right") return;
    const Handle h = handle(strSide == "Left");
    h.fPos = turnBy(zoomChild(h.strName), fRightRotateAdd);
    turnBy(zoomChild(std::string(h.strName) + "_Shadow"), fRightRotateAdd);
}

// Ten positions a handle, counted round from 9 back to 0; the lock opens on the press after
// which both stand at their answers, whichever handle is pressed last.
void Stg5_4::CorrectChk(const std::string& strSide) {
    if (strSide == "Left" || strSide == "Right") {
        const Handle h = handle(strSide == "Left");
        h.iCounter = (h.iCounter + 1) % 10;
        h.bCorrect = h.iCounter == h.iAnswer;
    }
    startRoutine("sc_HandelTouch");
    if (!bLeftHandleCorrect || !bRightHandleCorrect) return;
    bAllHandleCorrect = true;
    showChild("bg_saibai_memo815", true);
    showChild("tap_Door", false);
}

eng::Routine Stg5_4::sc_HandelTouch() {
    setAllNotActive(true);
    co_await eng::seconds(1.0);
    if (bAllHandleCorrect) {
        playSound("keyopen");
        resetBgZm(eng::Args{"SoundOff"});
        talk(21);
    }
    setAllNotActive(false);
}

// ---- The soft ground ----------------------------------------------------------------------

// The ground opens as the player left it in this visit: dug once, or dug twice with item58
// lying there and the spot picking it up, so leaving it there loses nothing.
void Stg5_4::openGroundZoom() {
    playSound("zoom");
    setBgZm("Zm_saibaiGround");
    for (int n = 1; n <= 2; ++n) {
        const bool dug = iDigNo >= n && (n == 1 || !bItem58Get);
        eng::ObjRef ground = zoomChild("Ground" + std::to_string(n));
        if (!dug || !ground) continue;
        if (auto* tween = comp<eng::TweenAlpha>(ground)) tween->setEnabled(false);
        if (auto* sprite = comp<eng::Sprite>(ground)) sprite->color = {1, 1, 1, 1};
        show(ground, true);
    }
    if (iDigNo >= 2 && !bItem58Get) armPickUp(true);
}

void Stg5_4::digGround() {
    ++iDigNo;
    if (iDigNo == 1) {
        playSound("nuno");
        show(zoomChild("Ground1"), true);
    } else if (iDigNo == 2) {
        playSound("nuno");
        show(zoomChild("Ground2"), !bItem58Get);
        if (!bItem58Get) armPickUp(true);
    }
    startRoutine("sc_dig");
}

// Disarmed, the spot's button is left without a method, which the dispatcher ignores; the
// rewiring helper refuses an empty name, so the button is cleared here directly.
void Stg5_4::armPickUp(bool bArmed) {
    eng::ObjRef spot = zoomChild("tap_ZmGround");
    if (bArmed) {
        MyMethod::setBm(spot, "ctrlGetItem", MyDT::EnumBtnTarget::SceneManager, eng::Args{"item58", ""}, false);
    } else if (auto* btn = comp<BtnMng>(spot)) {
        btn->strFuncName.clear();
        btn->strArrArg = eng::Args{"", ""};
    }
}

eng::Routine Stg5_4::sc_dig() {
    setAllNotActive(true);
    co_await eng::seconds(1.0);
    setAllNotActive(false);
}
