/*
 * Copies one depth onto the widgets of an object and its direct children, once at start; deeper
 * descendants keep their own depth.
 */
#include "core/RenderFrontThanTaph.h"

#include "engine/ui/Widget.h"

ENG_DEFINE_COMPONENT(RenderFrontThanTaph)

void RenderFrontThanTaph::describe(eng::ClassBuilder<RenderFrontThanTaph>& b) {
    b.field("_RenderQueue", &RenderFrontThanTaph::_RenderQueue);
}

void RenderFrontThanTaph::start() {
    if (auto* w = getComponent<eng::Widget>()) w->depth = _RenderQueue;
    for (auto& child : object().children())
        if (auto* w = child ? child->getComponent<eng::Widget>() : nullptr) w->depth = _RenderQueue;
}
