/*
 * Registers the component and lists both fields under the names given here.
 */
#include "engine/ui/BoxCollider.h"

namespace eng {

ENG_DEFINE_COMPONENT(BoxCollider)

void BoxCollider::describe(ClassBuilder<BoxCollider>& b) {
    b.field("size", &BoxCollider::size);
    b.field("center", &BoxCollider::center);
}

}  // namespace eng
