/*
 * Hands out one shared text measure: the installed one, or the built-in estimate while none is
 * set. The estimate depends only on its arguments.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace eng {
namespace {

class Estimate : public TextMeasure {
public:
    Vec2 measureText(std::string_view text, float size, float wrapWidth) override {
        return estimate(text, size, wrapWidth);
    }
};

Estimate g_estimate;
TextMeasure* g_installed = nullptr;

}  // namespace

TextMeasure& TextMeasure::active() { return g_installed ? *g_installed : g_estimate; }

// Only the pointer is kept, so the measure must outlive its use or be replaced first.
void TextMeasure::install(TextMeasure* measure) { g_installed = measure; }

Vec2 TextMeasure::estimate(std::string_view text, float size, float wrapWidth) {
    if (text.empty()) return {};
    float widest = 0, line = 0;
    int lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte is part of the last character
        float w = c < 0x80 ? size / 2 : size;
        // At size 20 and wrap 25, "abc" breaks before "c": 20 wide, 40 high. Testing line > 0
        // keeps a character wider than the wrap from leaving an empty line before it.
        if (wrapWidth > 0 && line > 0 && line + w > wrapWidth) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += w;
    }
    return {std::max(widest, line), float(lines) * size};
}

}  // namespace eng
