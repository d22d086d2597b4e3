#pragma once
// The base of the tweens: a factor that runs from 0 to 1 (or back) over `duration` seconds
// after `delay`, applied to the object by the concrete tween.
//
// Timeline: the first update after the tween starts (being enabled, or a reset) notes the
// start time as now + delay; from then on each frame moves the factor by the time passed
// beyond that start, divided by the duration read in that frame (so a duration changed
// before the first step takes effect). Styles: Once ends at the end it runs to, disables
// the component and sends the finish handler once; Loop starts over; PingPong turns back.
// Enabling the component plays it from where it is.
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace eng {

class Tween : public Component {
    ENG_COMPONENT(Tween, Component)
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    ObjRef onFinishedTarget;       // never set: the tween's own object
    std::string onFinishedMethod;  // sent with no argument when a Once tween ends

    void update() override;

    void playForward() { play(true); }
    void playReverse() { play(false); }
    void play(bool forward);
    // Back to the start of the current direction; the start value applies at once.
    void resetToBeginning();
    float tweenFactor() const { return float(factor_); }
    // Moves to a factor at once (0..1) and applies it.
    void setTweenFactor(float f);
    bool forward() const { return direction_ > 0; }

protected:
    // Applies the tween at a factor 0..1.
    virtual void apply(float factor) = 0;

private:
    void advance(double seconds);
    void wrap();
    void finish();

    double factor_ = 0;
    int direction_ = 1;
    bool begun_ = false;
    double startTime_ = 0;
};

}  // namespace eng
