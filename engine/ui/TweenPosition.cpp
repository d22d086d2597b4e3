/*
 * Overwrites the whole local position on each step, so other movement of the object is lost
 * meanwhile.
 */
#include "engine/ui/TweenPosition.h"

namespace eng {

ENG_DEFINE_COMPONENT(TweenPosition)

void TweenPosition::describe(ClassBuilder<TweenPosition>& b) {
    b.field("from", &TweenPosition::from);
    b.field("to", &TweenPosition::to);
}

void TweenPosition::apply(float factor) {
    object().localPosition = lerp(from, to, factor);
}

}  // namespace eng
