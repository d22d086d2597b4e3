#pragma once
// Small widget steps shared by the footer, the file panel, the search mode and the move menu:
// a button's tint with its collider, the overlay's depth, a child by path.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace footerui {

inline const eng::Color kGray = eng::Color::from8(70, 70, 70, 255);
inline const eng::Color kWhite = eng::Color::from8(255, 255, 255, 255);

// Tints the button's sprite and switches its box collider, so a grey button takes no taps.
void setButton(const eng::ObjRef& button, const eng::Color& tint, bool bTaps);
// Depth of the object's sprite (the overlay sits at 60 behind panels, 89 over the talk).
void setDepth(const eng::ObjRef& obj, int depth);
// The child at the path below obj, shown or hidden; empty when there is none.
eng::ObjRef child(const eng::ObjRef& obj, const std::string& path);
// Shows or hides the child at the path below obj; a missing one is left alone.
void showChild(const eng::ObjRef& obj, const std::string& path, bool on);

}  // namespace footerui
