#pragma once

namespace eng {
// Registers the widget, tween and input component classes by name.
void registerUiClasses();
}  // namespace eng
