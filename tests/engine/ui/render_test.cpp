#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/canvas_support.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

const Color kBlack = Color::from8(0, 0, 0);

// The fixture scene: a blue full-screen sprite, a red 100 x 100 sprite at the centre above
// it, and a Japanese title label at y = 300 (400 x 80).
struct Screenshot : ::testing::Test {
    UiWorld ui{fixtureDir() + "/ui"};
    TestWorld& w = ui.world;
    void SetUp() override { ASSERT_TRUE(w.loadSceneNow("PreTitle")); }
    Sprite& sprite(const char* path) { return *w.at(path)->getComponent<Sprite>(); }
};

TEST_F(Screenshot, SpritesAndLabelLandWhereTheSceneSaysInDepthOrder) {
    CANVAS_OR_SKIP(canvas);
    Renderer renderer(w, *canvas);
    renderer.install();
    w.step();
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kRed));
    EXPECT_TRUE(near(canvas->readPixel(45, -45), kRed));
    EXPECT_TRUE(near(canvas->readPixel(60, 0), kBlue));
    EXPECT_TRUE(near(canvas->readPixel(-200, 200), kBlue));
    EXPECT_GT(countDiffering(*canvas, {0, 300, 400, 80}, kBlue), 100) << "the label's glyphs";
    EXPECT_EQ(countDiffering(*canvas, {0, 150, 400, 80}, kBlue), 0);
    TempDir dir;
    EXPECT_TRUE(canvas->savePng(dir.file("shot.png")));

    // Depth is read every frame: the red sprite sent below the background disappears.
    sprite("Root/Red").depth = -1;
    w.step();
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kBlue));
}

TEST_F(Screenshot, PanelAlphaAndCameraOffsetApplyToEverythingDrawn) {
    CANVAS_OR_SKIP(canvas);
    Renderer renderer(w, *canvas);
    w.at("Root")->getComponent<Panel>()->alpha = 0.5f;
    w.at("Camera")->localPosition = {100, 0, 0};
    w.step();
    renderer.render();
    // Half-transparent blue over the black clear colour; red at half over that.
    EXPECT_TRUE(near(canvas->readPixel(-100, 0), Color::from8(128, 0, 64), 3));
    EXPECT_TRUE(near(canvas->readPixel(0, 0), Color::from8(0, 0, 128), 3));
    // The camera moved right by 100, so the background's right edge shows black.
    EXPECT_TRUE(near(canvas->readPixel(200, 0), kBlack));
}

TEST_F(Screenshot, SpriteWithoutAtlasOrNameDrawsNothingAndAMissingPictureAPlaceholder) {
    CANVAS_OR_SKIP(canvas);
    Renderer renderer(w, *canvas);
    auto& red = sprite("Root/Red");
    red.spriteName = "";
    renderer.render();
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kBlue));
    red.spriteName = "red";
    red.atlas = "";
    renderer.render();
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kBlue));
    red.atlas = "Ui";
    red.spriteName = "no_such_picture";
    renderer.render();
    Color shown = canvas->readPixel(-45, 45);
    EXPECT_FALSE(near(shown, kBlue, 8));
    EXPECT_FALSE(near(shown, kRed, 8));
}

}  // namespace
}  // namespace eng::test
