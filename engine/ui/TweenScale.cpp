/*
 * Overwrites the local scale on each step; with both ends left at 1, that sets unit scale.
 */
#include "engine/ui/TweenScale.h"

namespace eng {

ENG_DEFINE_COMPONENT(TweenScale)

void TweenScale::describe(ClassBuilder<TweenScale>& b) {
    b.field("from", &TweenScale::from);
    b.field("to", &TweenScale::to);
}

void TweenScale::apply(float factor) {
    object().localScale = lerp(from, to, factor);
}

}  // namespace eng
