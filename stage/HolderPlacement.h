#pragma once
// Placing a template under one of a scene manager's own layer holders, chosen by the names
// "Top", "Middle" and "Bottom", as the managers' setObj operations do.
#include <string>

#include "engine/scene/Handle.h"

namespace holders {

// A copy of the template at `path`, re-parented under top, middle or bottom for "Top",
// "Middle" or "Bottom" (scale 1, local position kept); any other position leaves it where it
// was made. Empty (logged) when there is no such template.
eng::ObjRef place(const std::string& path, const std::string& position, eng::ObjRef& top, eng::ObjRef& middle,
                  eng::ObjRef& bottom);

}  // namespace holders
