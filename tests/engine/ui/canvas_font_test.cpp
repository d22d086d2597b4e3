// Finding the Japanese interface font, and the bounded cache of rendered texts.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "engine/sdl/FontBook.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/TextCache.h"
#include "tests/engine/ui/canvas_support.h"

namespace eng {
namespace {

// Returns a FontFile with an empty path, and the reason in why, when no font is found, so callers
// can skip instead of failing. Exceptions other than FontNotFound pass through.
FontFile japaneseFontOrEmpty(std::string& why) {
    try {
        return FontFinder::find();
    } catch (const FontNotFound& e) {
        why = e.what();
        return {};
    }
}

TEST(CanvasFont, FoundFontDrawsKanaAndKanji) {
    std::string why;
    FontFile file = japaneseFontOrEmpty(why);
    if (file.path.empty()) GTEST_SKIP() << "fontconfig finds no Japanese font: " << why;
    EXPECT_TRUE(std::filesystem::exists(file.path)) << file.path;
    FontBook fonts(file);
    TTF_Font* font = fonts.at(24);
    ASSERT_TRUE(font);
    for (Uint32 ch : {0x3042u, 0x6F22u, 0x4E8Bu, 0x4EF6u, 0x8A18u, 0x9332u})  // あ 漢 事 件 記 録
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << std::hex << ch;
    EXPECT_EQ(fonts.at(24), font);  // opened once per size
    EXPECT_NE(fonts.at(25), font);
}

TEST(CanvasFont, FontWithoutJapaneseIsRefusedNamingThePackage) {
    try {
        // Coming back from find means the matched font does cover Japanese, so the refusal cannot
        // be provoked on this system and the test is skipped.
        FontFile file = FontFinder::find("DejaVu Sans");
        GTEST_SKIP() << "this system's best match for DejaVu Sans covers Japanese: " << file.family;
    } catch (const FontNotFound& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-ipafont-gothic"), std::string::npos) << e.what();
    }
}

TEST(CanvasFont, MissingFontFileIsAClearError) {
    // Building the book with a bad path must not throw, as this line stands outside the
    // EXPECT_THROW; the error is due when at() needs the file.
    FontBook fonts({"/nonexistent/font.ttf", 0, "Nothing"});
    EXPECT_THROW(fonts.at(20), FontNotFound);
}

class CanvasTextCache : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
    // which is why it checks the pointers for null.
    void SetUp() override {
        std::string why;
        file_ = japaneseFontOrEmpty(why);
        if (file_.path.empty()) GTEST_SKIP() << "no Japanese font: " << why;
        // The software renderer draws straight into this surface, so the surface has to outlive
        // it.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        fonts_ = std::make_unique<FontBook>(file_);
    }
    void TearDown() override {
        // Released in reverse order of creation. The caches built on the renderer and the fonts
        // are locals of the test bodies and are already gone.
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Fixes all the other fields, so two keys differ only by text and pixel size.
    static TextKey key(const std::string& text, int pixels = 20) {
        return {text, pixels, 0xFFFFFFFFu, 0, 0, TTF_WRAPPED_ALIGN_LEFT};
    }

    FontFile file_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontBook> fonts_;
};

TEST_F(CanvasTextCache, HitsReuseAndTheLeastRecentGoesFirst) {
    TextCache cache(renderer_, *fonts_, 3);
    // With room for three, the order from oldest to newest goes 一二三, then 二三一 after the hit, 三一四,
    // and finally 一四五. The pointer is kept only for comparison, to tell a reused texture from a
    // new one.
    SDL_Texture* first = cache.get(key("一"))->texture;
    cache.get(key("二"));
    cache.get(key("三"));
    EXPECT_EQ(cache.get(key("一"))->texture, first);  // hit, and now the most recent
    cache.get(key("四"));                              // evicts 二, the least recent
    cache.get(key("五"));                              // evicts 三
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.get(key("一"))->texture, first);
    EXPECT_EQ(cache.get(key("")), nullptr);  // empty text draws nothing and is not kept
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(CanvasTextCache, StaysWithinItsByteBound) {
    const std::size_t bound = 40 * 1024;
    // The limit of 1000 entries is out of reach for 30 texts, so only the byte bound can cause
    // evictions.
    TextCache cache(renderer_, *fonts_, 1000, bound);
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "記";
        ASSERT_TRUE(cache.get(key(text, 32)));
        // A single text may be larger than the whole bound and is still kept, hence the exception
        // for a size of one.
        EXPECT_TRUE(cache.bytes() <= bound || cache.size() == 1) << cache.bytes();
    }
    EXPECT_LT(cache.size(), 30u);
}

}  // namespace
}  // namespace eng
