/*
 * Moves a factor in update() and hands it to the concrete tween's apply(). The first update only
 * fixes the start time; later ones pass the time to advance(), which finishes a Once tween or
 * wraps the factor and applies it. Clearing begun_ makes the delay count again: a reset does so,
 * and so does play() on a disabled tween, while play() on an enabled one only sets the direction.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace eng {

namespace {
constexpr double kEpsilon = 1e-6;
}

ENG_DEFINE_COMPONENT(Tween)

void Tween::describe(ClassBuilder<Tween>& b) {
    b.field("duration", &Tween::duration);
    b.field("delay", &Tween::delay);
    b.field("style", &Tween::style);
    b.field("onFinishedTarget", &Tween::onFinishedTarget);
    b.field("onFinishedMethod", &Tween::onFinishedMethod);
    b.method("playForward", &Tween::playForward);
    b.method("playReverse", &Tween::playReverse);
    b.method("resetToBeginning", &Tween::resetToBeginning);
}

void Tween::play(bool forward) {
    direction_ = forward ? 1 : -1;
    if (!enabled()) {
        begun_ = false;
        setEnabled(true);
    }
}

void Tween::resetToBeginning() {
    begun_ = false;
    factor_ = direction_ > 0 ? 0 : 1;
    apply(float(factor_));
}

void Tween::setTweenFactor(float f) {
    factor_ = std::isnan(f) ? 0.0 : std::clamp(double(f), 0.0, 1.0);
    apply(float(factor_));
}

void Tween::update() {
    double now = world().time();
    if (!begun_) {
        begun_ = true;
        startTime_ = now + delay;
        // With a delay, the object keeps its present look until the delay is over.
        if (delay <= 0) apply(float(factor_));
        return;
    }
    if (now + kEpsilon < startTime_) return;
    // If the delay ended 0.01 s ago within a 0.03 s frame, only 0.01 s counts.
    advance(std::max(0.0, std::min(world().deltaTime(), now - startTime_)));
}

void Tween::advance(double seconds) {
    // A duration of zero or less covers the whole range in one step.
    double step = duration > 0 ? seconds / duration : 1.0;
    factor_ += step * direction_;
    bool atEnd = direction_ > 0 ? factor_ >= 1 - kEpsilon : factor_ <= kEpsilon;
    if (style == Style::Once && atEnd) {
        finish();
        return;
    }
    wrap();
    apply(float(factor_));
}

// Loop starts over past either end; PingPong reflects and turns back.
void Tween::wrap() {
    if (factor_ >= 0 && factor_ <= 1) return;
    if (style == Style::Loop) {
        // 1.3 becomes 0.3, and running backwards -0.25 becomes 0.75.
        factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        double over = factor_ > 1 ? factor_ - 1 : -factor_;
        over -= std::floor(over);
        // 1.2 becomes 0.8 heading down, -0.2 becomes 0.2 heading up.
        factor_ = factor_ > 1 ? 1 - over : over;
        direction_ = -direction_;
    } else {
        factor_ = std::clamp(factor_, 0.0, 1.0);
    }
}

void Tween::finish() {
    factor_ = direction_ > 0 ? 1 : 0;
    apply(float(factor_));
    // Disabled before the message goes out, so a handler that plays the tween again is not undone.
    setEnabled(false);
    if (onFinishedMethod.empty()) return;
    ObjRef target = onFinishedTarget.index() == 0 ? gameObject() : onFinishedTarget;
    world().sendMessage(target, onFinishedMethod);
}

}  // namespace eng
