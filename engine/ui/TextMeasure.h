#pragma once
// How much room text takes when drawn. The platform installs the measure of its real font
// (the window's canvas); without one, as in headless runs, a fixed estimate stands in so
// that layouts built on it are the same on every machine.
#include <string_view>

#include "engine/scene/Math.h"

namespace eng {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Size in virtual pixels of `text` at `size`; wrapWidth 0 means no wrapping.
    virtual Vec2 measureText(std::string_view text, float size, float wrapWidth = 0) = 0;

    // The installed measure, or the estimate when none is.
    static TextMeasure& active();
    // Null goes back to the estimate.
    static void install(TextMeasure* measure);
    // Each character is `size` wide (half that for ASCII) and each line `size` high; lines
    // break at "\n" and wherever the next character would pass wrapWidth.
    static Vec2 estimate(std::string_view text, float size, float wrapWidth);
};

}  // namespace eng
