/*
 * Replaces the widget's whole colour on each step, so an alpha set elsewhere is overwritten;
 * without a widget nothing happens.
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/Widget.h"

namespace eng {

ENG_DEFINE_COMPONENT(TweenColor)

void TweenColor::describe(ClassBuilder<TweenColor>& b) {
    b.field("from", &TweenColor::from);
    b.field("to", &TweenColor::to);
}

void TweenColor::apply(float factor) {
    if (auto* w = getComponent<Widget>()) w->color = Color::lerp(from, to, factor);
}

}  // namespace eng
