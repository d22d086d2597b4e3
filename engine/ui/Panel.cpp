/*
 * Registers the panel's two values as fields under their own names.
 */
#include "engine/ui/Panel.h"

namespace eng {

ENG_DEFINE_COMPONENT(Panel)

void Panel::describe(ClassBuilder<Panel>& b) {
    b.field("alpha", &Panel::alpha);
    b.field("depth", &Panel::depth);
}

}  // namespace eng
