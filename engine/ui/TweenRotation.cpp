/*
 * Blends the angles as plain numbers, so 350 to 10 turns back through 180 instead of crossing 0.
 */
#include "engine/ui/TweenRotation.h"

namespace eng {

ENG_DEFINE_COMPONENT(TweenRotation)

void TweenRotation::describe(ClassBuilder<TweenRotation>& b) {
    b.field("from", &TweenRotation::from);
    b.field("to", &TweenRotation::to);
}

void TweenRotation::apply(float factor) {
    object().localEuler = lerp(from, to, factor);
}

}  // namespace eng
