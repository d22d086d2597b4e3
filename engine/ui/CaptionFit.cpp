/*
 * Picks the text size for a caption inside a box. It takes off a margin, then tries sizes from
 * large to small until the widest word fits the width and the wrapped text fits the height. When
 * none does, the result is size 12 with the whole inner box and false.
 */
#include <algorithm>

#include "engine/ui/Canvas.h"

namespace eng {
namespace {

// The widest word of the text at `size`: a line may break only between words.
float widestWord(std::string_view text, float size, TextMeasure& measure) {
    float widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) widest = std::max(widest, measure.measureText(text.substr(start, end - start), size).x);
        start = end + 1;
    }
    return widest;
}

}  // namespace

CaptionFit placeholderCaptionFit(const ViewRect& shown, std::string_view text, TextMeasure& measure) {
    const float margin = std::min(6.0f, shown.w * 0.1f);
    const float w = shown.w - 2 * margin, h = shown.h - 2 * margin;
    if (text.empty() || w < 8 || h < 12) return {};
    // With h at 15 the sizes tried are 15 and 13, then the fallback of 12.
    for (float size = std::min(30.0f, h); size >= 12; size -= 2) {
        if (widestWord(text, size, measure) > w) continue;
        Vec2 need = measure.measureText(text, size, w);
        if (need.y <= h) return {size, {shown.x, shown.y, w, std::min(h, need.y)}, true};
    }
    return {12, {shown.x, shown.y, w, h}, false};
}

}  // namespace eng
