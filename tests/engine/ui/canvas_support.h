#pragma once
// Shared by the canvas tests: an offscreen canvas, colour checks and a small PNG writer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/sdl/SdlCanvas.h"

namespace eng::test {

inline const Color kBlue = Color::from8(0, 0, 255);
inline const Color kRed = Color::from8(255, 0, 0);
inline const Color kGreen = Color::from8(0, 255, 0);

// Within `tolerance` steps of 1/255 on each of r, g, b.
inline ::testing::AssertionResult near(const Color& actual, const Color& expected, int tolerance = 2) {
    auto step = [](float v) { return int(std::lround(v * 255)); };
    int dr = step(actual.r) - step(expected.r), dg = step(actual.g) - step(expected.g),
        db = step(actual.b) - step(expected.b);
    if (std::abs(dr) <= tolerance && std::abs(dg) <= tolerance && std::abs(db) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << step(actual.r) << "," << step(actual.g) << ","
                                         << step(actual.b) << ") expected (" << step(expected.r) << ","
                                         << step(expected.g) << "," << step(expected.b) << ")";
}

// Skips the calling test when no Japanese font is installed (nothing can be drawn then).
#define CANVAS_OR_SKIP(var, ...)                                   \
    std::unique_ptr<::eng::SdlCanvas> var;                         \
    try {                                                          \
        var = ::eng::SdlCanvas::offscreen(__VA_ARGS__);            \
    } catch (const ::eng::FontNotFound& e) {                       \
        GTEST_SKIP() << "no Japanese font: " << e.what();          \
    }

// Points of a box (step apart) whose colour differs from `background`.
inline int countDiffering(Canvas& canvas, const ViewRect& box, const Color& background, float step = 2) {
    int n = 0;
    for (float y = box.y - box.h / 2; y < box.y + box.h / 2; y += step)
        for (float x = box.x - box.w / 2; x < box.x + box.w / 2; x += step)
            if (!near(canvas.readPixel(x, y), background, 8)) ++n;
    return n;
}

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes a PNG of `w` x 1 pixels, coloured left to right from `colors` (RGB8 packed 0xRRGGBB).
bool writeStripPng(const std::string& path, std::initializer_list<unsigned> colors);

}  // namespace eng::test
