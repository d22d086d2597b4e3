#pragma once
// The soft ground of the cultivation room (chapters 4 and 5): a zoom whose dig spot
// "tap_ZmGround" digs twice, showing "Ground1" after the first stroke and "Ground2" after the
// second (each fading in as its template sets it), after which the same spot gives item58.
// The stroke count lives for one visit, and a reopened zoom shows the ground as it was left:
// the hole without its fade, the spot still giving item58, or no spot once item58 is held.
//
// A stage keeps one as a member and calls, in its own handlers:
//   ground.restore(goZmBg, bItem58Get);   // the ground zoom has just opened
//   ground.dig(goZmBg);                   // a stroke; the stage then starts its routine,
//   return Ch45Ground::afterStroke(*this);  // which blocks input for 1 s
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class StgBase;

struct Ch45Ground {
    int iDigNo = 0;  // strokes made in this visit

    void restore(const eng::ObjRef& goZoom, bool bItemHeld) const;
    void dig(const eng::ObjRef& goZoom);
    // The second after a stroke, input blocked; the stage's routine returns it.
    static eng::Routine afterStroke(StgBase& stage);
};
