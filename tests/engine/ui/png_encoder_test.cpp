// Screenshots are encoded by our own PNG writer: what a standard decoder reads back must be
// the very pixels given, whatever their layout.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/PngEncoder.h"
#include "engine/sdl/ScreenPixels.h"
#include "tests/engine/ui/canvas_support.h"

namespace eng {
namespace {

// The decoded picture as 0x00RRGGBB values, row by row; empty when it cannot be read.
std::vector<std::uint32_t> decode(const std::vector<std::uint8_t>& png, int& w, int& h) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    if (!s) return {};
    SDL_Surface* x = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(s);
    w = x->w;
    h = x->h;
    std::vector<std::uint32_t> out;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(x->pixels) + y * x->pitch);
        for (int i = 0; i < w; ++i) out.push_back(row[i] & 0xFFFFFF);
    }
    SDL_FreeSurface(x);
    return out;
}

TEST(PngEncoder, DecodesToTheExactPixelsGiven) {
    struct Case { const char* what; int w, h, stride; };
    // Noise defeats every filter and run, so each row goes through the compressor as is;
    // a stride wider than the row must leave the padding out; one pixel is the smallest.
    for (Case c : {Case{"screen of noise", 540, 959, 540}, Case{"padded rows", 7, 5, 11}, Case{"one pixel", 1, 1, 1}}) {
        std::mt19937 rng(7);
        std::vector<std::uint32_t> pixels(std::size_t(c.stride) * std::size_t(c.h));
        for (auto& p : pixels) p = rng() | 0xFF000000u;  // the top byte is not part of the colour
        auto png = PngEncoder::encodeXrgb(pixels.data(), c.w, c.h, c.stride);
        int w = 0, h = 0;
        auto back = decode(png, w, h);
        ASSERT_EQ(w, c.w) << c.what;
        ASSERT_EQ(h, c.h) << c.what;
        std::vector<std::uint32_t> expected;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) expected.push_back(pixels[std::size_t(y * c.stride + x)] & 0xFFFFFF);
        EXPECT_EQ(back, expected) << c.what;
    }
}

TEST(PngEncoder, NothingToEncodeGivesNoBytesAndNoFile) {
    std::uint32_t pixel = 0;
    EXPECT_TRUE(PngEncoder::encodeXrgb(&pixel, 0, 1, 1).empty());
    EXPECT_TRUE(PngEncoder::encodeXrgb(&pixel, 2, 1, 1).empty());  // rows overlap
    EXPECT_TRUE(PngEncoder::encodeXrgb(nullptr, 1, 1, 1).empty());
    test::TempDir dir;
    ScreenPixels shot{3, 3, std::vector<std::uint32_t>(4)};  // fewer pixels than its size says
    EXPECT_FALSE(shot.savePng(dir.file("short.png")));
    EXPECT_EQ(SDL_RWFromFile(dir.file("short.png").c_str(), "rb"), nullptr);
}

}  // namespace
}  // namespace eng
