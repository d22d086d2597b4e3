/*
 * Defines a component without fields or methods; UiScan finds it by type.
 */
#include "engine/ui/UICamera.h"

namespace eng {

ENG_DEFINE_COMPONENT(UICamera)

void UICamera::describe(ClassBuilder<UICamera>&) {}

}  // namespace eng
