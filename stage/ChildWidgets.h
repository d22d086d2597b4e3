#pragma once
// Setting the label text or the sprite of a pop-up's or zoom's child by its path, as the
// pop-up, help, hint and card steps do. A missing child or widget is logged and left alone,
// so a template that lacks one shows less instead of stopping the game.
#include <string>

#include "engine/scene/Handle.h"

namespace childwidgets {
// The child at the path below obj ("." or "" is obj itself); empty when there is none.
eng::ObjRef child(const eng::ObjRef& obj, const std::string& path);
void setText(const eng::ObjRef& obj, const std::string& path, const std::string& text);
void setSprite(const eng::ObjRef& obj, const std::string& path, const std::string& spriteName);
// The sprite name of the child, "" when it has no sprite.
std::string spriteName(const eng::ObjRef& obj, const std::string& path);
// Common text line `line` with every "@" as a line break; "" (logged) without the table.
std::string commonLine(int line);
}  // namespace childwidgets
