#pragma once
// How a picture that does not exist is shown: a box in a colour of its own, derived from
// the picture's name, so the same name looks the same in every run and every screenshot.
#include <string_view>

#include "engine/scene/Math.h"

namespace eng {

struct Placeholder {
    // Opaque; channels kept in 64..191 so that black or white text reads on it.
    static Color boxColor(std::string_view name);
    // Black or white, whichever reads better on `box`.
    static Color textColor(const Color& box);
};

}  // namespace eng
