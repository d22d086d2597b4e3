// The two-handle door lock: turning, counting and the stored angles.
#include "chapters/common/Ch45HandleLock.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/TweenRotation.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace {

// The angle as the engine reports a rotation: 0 up to 360 degrees.
float reported(float degrees) {
    // fmod keeps the sign of its first operand, so a negative angle needs one more turn added: the
    // starting -178 becomes 182, and -34 becomes 326.
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

void setAngle(const eng::ObjRef& obj, float degrees) {
    if (obj) obj->localEuler = eng::Vec3{0, 0, degrees};
}

// Restarts the tween from the object's present angle to one press further; returns its end.
float turn(const eng::ObjRef& obj, const eng::CompRef<eng::TweenRotation>& tween, float step) {
    // The start is read from the object itself, so the angle must already have been set on it, as
    // setParamHandle does when the zoom opens.
    const float from = obj ? reported(obj->localEuler.z) : 0.0f;
    if (eng::TweenRotation* t = tween.get()) {
        t->from = eng::Vec3{0, 0, from};
        t->to = eng::Vec3{0, 0, from + step};
        t->resetToBeginning();
        t->playForward();
    } else {
        setAngle(obj, from + step);
    }
    // The end is returned unwrapped: from 2 with a step of -36 it is -34, and the next press reads
    // it back as 326.
    return from + step;
}

// One counter step: 0..9, wrapping; true when it has just reached the answer.
bool count(int& counter, int answer) {
    // From the starting 5 the left counter reaches 1 after six presses (6, 7, 8, 9, 0, 1) and the
    // right one reaches 9 after four.
    counter = counter < 9 ? counter + 1 : 0;
    return counter == answer;
}

}  // namespace

// Must run at each opening, because the references belong to the objects of that zoom. The stored
// angles are what carries the handles' positions from one zoom to the next.
void Ch45HandleLock::setParamHandle(const eng::ObjRef& goZoom) {
    const auto find = [&](const char* name, eng::ObjRef& obj, eng::CompRef<eng::TweenRotation>& tween) {
        obj = goZoom ? goZoom->findChild(name) : eng::ObjRef{};
        tween = eng::CompRef<eng::TweenRotation>(sceneops::comp<eng::TweenRotation>(obj));
    };
    find("lock_sun", goLeftHandle, twrLeftHandle);
    find("lock_sun_Shadow", goLeftHandleShadow, twrLeftHandleShadow);
    find("lock_moon", goRightHandle, twrRightHandle);
    find("lock_moon_Shadow", goRightHandleShadow, twrRightHandleShadow);
    setAngle(goLeftHandle, fNowLeftHandlePos);
    setAngle(goLeftHandleShadow, fNowLeftHandlePos);
    setAngle(goRightHandle, fNowRightHandlePos);
    setAngle(goRightHandleShadow, fNowRightHandlePos);
}

bool Ch45HandleLock::press(const std::string& strSide) {
    // Read before the counters move, since bAllHandleCorrect stays set once it is true. Without
    // it, later presses would report the opening again.
    const bool wasOpen = bAllHandleCorrect;
    moveTween(strSide);
    CorrectChk(strSide);
    if (bLeftHandleCorrect && bRightHandleCorrect) bAllHandleCorrect = true;
    return bAllHandleCorrect && !wasOpen;
}

void Ch45HandleLock::moveTween(const std::string& strSide) {
    sceneops::playSound("nezi");
    if (strSide == "Left") {
        // Only the handle's end angle is stored. The shadow ends at the same angle because
        // setParamHandle started both from one value.
        fNowLeftHandlePos = turn(goLeftHandle, twrLeftHandle, fRightRotateAdd);
        turn(goLeftHandleShadow, twrLeftHandleShadow, fRightRotateAdd);
    } else if (strSide == "Right") {
        fNowRightHandlePos = turn(goRightHandle, twrRightHandle, fRightRotateAdd);
        turn(goRightHandleShadow, twrRightHandleShadow, fRightRotateAdd);
    }
}

void Ch45HandleLock::CorrectChk(const std::string& strSide) {
    if (strSide == "Left") bLeftHandleCorrect = count(iLeftHandleCorrectNo, kLeftAnswer);
    if (strSide == "Right") bRightHandleCorrect = count(iRightHandleCorrectNo, kRightAnswer);
}

// The two functions are taken by value so that they live on in the routine across the wait. The
// stage and this lock are only referred to, so both must outlive it.
eng::Routine Ch45HandleLock::afterPress(StgBase& stage, std::function<void()> opened,
                                        std::function<bool()> goOn) const {
    stage.setAllNotActive(true);
    co_await eng::seconds(1.0);
    if (bAllHandleCorrect && (!goOn || goOn())) {
        sceneops::playSound("keyopen");
        stage.resetBgZm(eng::Args{"SoundOff"});
        if (opened) opened();
    }
    // Input comes back last, after the zoom has closed and the opened callback has run.
    stage.setAllNotActive(false);
}
