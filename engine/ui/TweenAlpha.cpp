/*
 * Writes the blended alpha to the object's widget, which takes precedence over a panel; with
 * neither, a step changes nothing. The target is looked up anew on each step.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace eng {

ENG_DEFINE_COMPONENT(TweenAlpha)

void TweenAlpha::describe(ClassBuilder<TweenAlpha>& b) {
    b.field("from", &TweenAlpha::from);
    b.field("to", &TweenAlpha::to);
}

void TweenAlpha::apply(float factor) {
    float a = lerp(from, to, factor);
    if (auto* w = getComponent<Widget>())
        w->color.a = a;
    else if (auto* p = getComponent<Panel>())
        p->alpha = a;
}

}  // namespace eng
