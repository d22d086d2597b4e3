#pragma once
// The two-handle door lock of the cultivation room (chapters 4 and 5): a zoom with a left and
// a right handle, each a sprite with a shadow that turns with it. A press turns the pressed
// handle and its shadow by one tenth of a turn and moves its position counter on (0..9, back
// to 0 after 9); the lock is open once the left counter stands at 1 and the right at 9 after
// a press. Counters and angles live for one visit and survive closing and reopening the zoom.
//
// A stage keeps one as a member and calls, in its own handlers:
//   handles.setParamHandle(goZmBg);              // the door zoom has just opened
//   if (handles.press(strArrArgs[0])) { ... }    // "Left" / "Right": true when it just opened
//   return handles.afterPress(*this, ...);       // the stage's routine started after each press
// What the open door shows and the talk that follows stay the stage's own.
#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class StgBase;

namespace eng {
class TweenRotation;
}

struct Ch45HandleLock {
    static constexpr int kLeftAnswer = 1;
    static constexpr int kRightAnswer = 9;

    int iLeftHandleCorrectNo = 5;
    int iRightHandleCorrectNo = 5;
    bool bLeftHandleCorrect = false;
    bool bRightHandleCorrect = false;
    bool bAllHandleCorrect = false;
    float fNowLeftHandlePos = -178;  // degrees about z
    float fNowRightHandlePos = -107;
    float fRightRotateAdd = -36;     // one press, either handle
    eng::ObjRef goLeftHandle, goLeftHandleShadow, goRightHandle, goRightHandleShadow;
    eng::CompRef<eng::TweenRotation> twrLeftHandle, twrLeftHandleShadow, twrRightHandle, twrRightHandleShadow;

    // Finds the handles in the opened zoom and turns each pair to its stored angle.
    void setParamHandle(const eng::ObjRef& goZoom);
    // One press: "nezi", the handle turned (moveTween), the counter checked (CorrectChk).
    // True when this press opened the lock (bAllHandleCorrect is then set).
    bool press(const std::string& strSide);
    void moveTween(const std::string& strSide);
    void CorrectChk(const std::string& strSide);
    // The second after a press, input blocked; the stage's routine returns it. When the lock
    // is open by then and `goOn` (if given) agrees, the lock clicks, the zoom closes and
    // `opened` runs (the stage's talk).
    eng::Routine afterPress(StgBase& stage, std::function<void()> opened, std::function<bool()> goOn = {}) const;
};
