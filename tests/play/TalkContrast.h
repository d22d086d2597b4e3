#pragma once
// What a player sees of a talk row: the scene drawn once on an offscreen canvas, the talk
// window's colour read where the text leaves it free, and how many of the text's pixels are
// drawn in its fill and in its outline colour. A colour reads when it reaches the common web
// guideline's 4.5:1 against the window as drawn (whatever lies under a window that lets it
// through); an outline darker than the window only frames the fill and is let pass.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Renderer.h"
#include "tests/play/ScreenPlace.h"

namespace talkcontrast {

inline double luminance(const eng::Color& c) {
    auto channel = [](float v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double contrast(const eng::Color& a, const eng::Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline bool sameDrawn(const eng::Color& a, const eng::Color& b) {
    auto step = [](float v) { return int(std::lround(v * 255)); };
    return std::abs(step(a.r) - step(b.r)) <= 2 && std::abs(step(a.g) - step(b.g)) <= 2 &&
           std::abs(step(a.b) - step(b.b)) <= 2;
}

struct Drawn {
    eng::Color window;
    int fillPixels = 0, outlinePixels = 0;
};

// Draws the world once and reads the talk window `window` behind the label `text` (the
// window's left margin, which the text never reaches) and the label's own box.
inline Drawn measure(eng::World& world, eng::Canvas& canvas, const eng::ObjRef& window, const eng::ObjRef& text) {
    eng::Renderer renderer(world, canvas);
    renderer.render();
    const eng::Label& label = *text->getComponent<eng::Label>();
    const eng::Vec3 w = screenplace::worldPos(window), t = screenplace::worldPos(text);
    Drawn d;
    d.window = canvas.readPixel(w.x - 250, w.y);
    for (float y = t.y - label.height / 2; y < t.y + label.height / 2; y += 1)
        for (float x = t.x - label.width / 2; x < t.x + label.width / 2; x += 2) {
            const eng::Color at = canvas.readPixel(x, y);
            if (sameDrawn(at, d.window)) continue;
            d.fillPixels += sameDrawn(at, label.color) ? 1 : 0;
            d.outlinePixels += sameDrawn(at, label.effectColor) ? 1 : 0;
        }
    return d;
}

inline ::testing::AssertionResult reads(const eng::Label& label, const Drawn& d) {
    const double fill = contrast(label.color, d.window);
    if (d.fillPixels == 0) return ::testing::AssertionFailure() << "no pixel of the text's fill was drawn";
    if (fill < 4.5) return ::testing::AssertionFailure() << "the fill reaches only " << fill << ":1";
    const bool bOutline = label.effectStyle == eng::Label::Effect::Outline && label.effectColor.a > 0;
    if (!bOutline) return ::testing::AssertionSuccess();
    if (d.outlinePixels == 0) return ::testing::AssertionFailure() << "the outline was not drawn";
    const double edge = contrast(label.effectColor, d.window);
    if (edge < 4.5 && luminance(label.effectColor) >= luminance(d.window))
        return ::testing::AssertionFailure() << "the outline reaches only " << edge << ":1 and is no darker than the window";
    return ::testing::AssertionSuccess();
}

}  // namespace talkcontrast
