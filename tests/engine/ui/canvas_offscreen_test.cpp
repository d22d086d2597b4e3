// The SDL canvas drawing offscreen with the software renderer, read back pixel by pixel.
#include <tuple>
#include <SDL_image.h>

#include <fstream>
#include <random>

#include "engine/sdl/Placeholder.h"
#include "tests/engine/ui/canvas_support.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::near;

TEST(CanvasOffscreen, RedRectAtTheCentreOnBlue) {
    CANVAS_OR_SKIP(canvas);
    canvas->clear(kBlue);
    canvas->fillRect({0, 0, 100, 100}, kRed);
    canvas->present();
    // The box is centred on the origin and reaches 50 units each way, so 48 is just inside it and
    // 53 just outside. The probes at 269 and 479 sit by the edges of the 540 x 959 view.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-48, 48}, Vec2{48, -48}}) EXPECT_TRUE(near(canvas->readPixel(p.x, p.y), kRed));
    for (Vec2 p : {Vec2{53, 0}, Vec2{0, -53}, Vec2{-269, 479}, Vec2{269, -479}, Vec2{269, 479}})
        EXPECT_TRUE(near(canvas->readPixel(p.x, p.y), kBlue)) << p.x << "," << p.y;
}

TEST(CanvasOffscreen, TranslucentFillBlends) {
    CANVAS_OR_SKIP(canvas);
    canvas->clear(kBlue);
    canvas->fillRect({0, 0, 100, 100}, {1, 0, 0, 0.5f});
    // An alpha of 0.5 rounds to 128 of 255, so red contributes 128 and the blue below keeps 127.
    // The tolerance of 3 allows for rounding in the blend.
    EXPECT_TRUE(near(canvas->readPixel(0, 0), Color::from8(128, 0, 127), 3));
}

TEST(CanvasOffscreen, LetterboxedDeviceShowsBarsAndScales) {
    // The height decides the scale: 600 / 959 is about 0.626, less than 800 / 540. The view is
    // then about 338 pixels wide, which leaves a bar of about 231 on each side.
    CANVAS_OR_SKIP(canvas, 800, 600);
    canvas->clear(kBlue);
    canvas->fillRect({0, 0, 100, 100}, kRed);
    EXPECT_FLOAT_EQ(canvas->mapping().scale(), 600 / 959.0f);
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kRed));
    EXPECT_TRUE(near(canvas->readPixel(-260, 0), kBlue));
    // Left and right of the virtual area: the bars stay black, and draws do not reach them.
    canvas->fillRect({0, 0, 2000, 100}, kGreen);
    // Virtual x = -300 lands near device column 212, inside the left bar, although the green box
    // reaches to -1000. At 260 the column is about 563, still short of the right bar at about 569.
    EXPECT_TRUE(near(canvas->readPixel(-300, 0), {0, 0, 0, 1}));
    EXPECT_TRUE(near(canvas->readPixel(300, 0), {0, 0, 0, 1}));
    EXPECT_TRUE(near(canvas->readPixel(260, 0), kGreen));
}

// The offscreen canvas fills boxes itself; every pixel must come out as the software
// renderer would have made it, translucent or not, clipped or not.
TEST(CanvasOffscreen, FillsMatchTheSoftwareRendererToTheBit) {
    CANVAS_OR_SKIP(canvas);
    SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, 540, 959, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(ref);
    ASSERT_TRUE(ref && sdl);
    // The fixed seed repeats the same boxes on each run, so a mismatch can be reproduced.
    std::mt19937 rng(11);
    // Positions go past the half width of 270, so boxes also hang over the sides, and sizes start
    // below one pixel to exercise the rounding of thin boxes.
    std::uniform_real_distribution<float> pos(-300, 300), size(0.4f, 500), unit(0, 1);
    auto byte = [](float v) { return Uint8(std::lround(v * 255)); };
    canvas->clear(kBlue);
    // Both pictures must start from the same blue, because translucent fills keep part of what
    // lies beneath and a difference would carry through.
    SDL_SetRenderDrawColor(sdl, 0, 0, 255, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < 200; ++i) {
        ViewRect box{pos(rng), pos(rng), size(rng), size(rng)};
        Color c{unit(rng), unit(rng), unit(rng), i % 4 == 0 ? 1.0f : unit(rng)};
        // Every third box is clipped and every fourth is opaque, so the four combinations all
        // occur within twelve passes: 0 is both, 1 is neither, 3 is only clipped, 4 is only
        // opaque.
        const bool clipped = i % 3 == 0;
        ViewRect clip{pos(rng), pos(rng), size(rng), size(rng)};
        if (clipped) canvas->setClip(clip);
        canvas->fillRect(box, c);
        canvas->clearClip();
        if (clipped) {
            DeviceRect d = canvas->mapping().toDeviceRect(clip);
            // Rounds the two edges and takes the width as their difference. With x = 10.4 and w =
            // 5.4 the edges become 10 and 16, so the width is 6, where rounding the width itself
            // would give 5.
            int x0 = int(std::lround(d.x)), y0 = int(std::lround(d.y));
            SDL_Rect r{x0, y0, int(std::lround(d.x + d.w)) - x0, int(std::lround(d.y + d.h)) - y0};
            // A clip that rounds away to nothing is replaced by one pixel outside the surface, so
            // that the reference draws nothing through it.
            if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
            SDL_RenderSetClipRect(sdl, &r);
        }
        DeviceRect d = canvas->mapping().toDeviceRect(box);
        SDL_FRect f{d.x, d.y, d.w, d.h};
        // The choice rests on the rounded byte, not the float: an alpha of 0.999 becomes 255 and
        // is written without blending.
        SDL_SetRenderDrawBlendMode(sdl, byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRectF(sdl, &f);
        SDL_RenderSetClipRect(sdl, nullptr);
    }
    // SDL may queue draw commands, so they must be carried out before the surface's pixels are
    // read directly.
    SDL_RenderFlush(sdl);
    ScreenPixels shot = canvas->readScreen();
    int differing = 0;
    for (int y = 0; y < 959; ++y)
        for (int x = 0; x < 540; ++x) {
            // The pitch counts bytes, hence the division by 4 to index 32-bit pixels. The top byte
            // carries no colour in this format and is masked off on both sides.
            Uint32 want = static_cast<const Uint32*>(ref->pixels)[y * ref->pitch / 4 + x] & 0xFFFFFF;
            differing += (shot.xrgb[std::size_t(y * 540 + x)] & 0xFFFFFF) != want;
        }
    EXPECT_EQ(differing, 0);
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(ref);
}

TEST(CanvasOffscreen, ClipLimitsDrawsUntilCleared) {
    CANVAS_OR_SKIP(canvas);
    canvas->clear(kBlue);
    canvas->setClip({-50, 0, 100, 100});
    canvas->fillRect({0, 0, 400, 400}, kRed);
    // The clip spans x from -100 to 0 and y from -50 to 50, while the fill reaches 200 each way.
    // Both blue probes therefore lie within the fill, and only the clip keeps them blue.
    EXPECT_TRUE(near(canvas->readPixel(-50, 0), kRed));
    EXPECT_TRUE(near(canvas->readPixel(50, 0), kBlue));
    EXPECT_TRUE(near(canvas->readPixel(-50, 100), kBlue));
    canvas->setClip({1000, 1000, 10, 10});  // wholly outside: draws nothing, not everything
    canvas->fillRect({0, 0, 400, 400}, kGreen);
    EXPECT_TRUE(near(canvas->readPixel(50, 0), kBlue));
    canvas->clearClip();
    canvas->fillRect({0, 0, 400, 400}, kGreen);
    EXPECT_TRUE(near(canvas->readPixel(50, 0), kGreen));
}

TEST(CanvasOffscreen, JapaneseTextDrawsInsideItsBox) {
    CANVAS_OR_SKIP(canvas);
    canvas->clear(kBlue);
    ViewRect box{0, 100, 400, 80};
    canvas->drawText("事件の記録", box, {40, {1, 1, 1, 1}});
    EXPECT_GT(test::countDiffering(*canvas, box, kBlue), 200);
    // This area is the mirror image of the box below the centre line. Any ink here would mean the
    // text was placed upside down or far outside its box.
    EXPECT_EQ(test::countDiffering(*canvas, {0, -100, 400, 80}, kBlue, 4), 0);
}

TEST(CanvasOffscreen, TextAlignsInItsBox) {
    CANVAS_OR_SKIP(canvas);
    ViewRect box{0, 0, 500, 60};
    // The halves meet at x = 0. Two characters at size 40 take roughly 80 of the 500 units, so
    // aligned text fits wholly into one half and leaves the other untouched.
    ViewRect leftHalf{-125, 0, 250, 60}, rightHalf{125, 0, 250, 60};
    struct Case { HAlign align; bool left, right; };
    for (Case c : {Case{HAlign::Left, true, false}, Case{HAlign::Right, false, true}}) {
        canvas->clear(kBlue);
        canvas->drawText("記録", box, {40, {1, 1, 1, 1}, {0, 0, 0, 0}, c.align});
        EXPECT_EQ(test::countDiffering(*canvas, leftHalf, kBlue) > 0, c.left);
        EXPECT_EQ(test::countDiffering(*canvas, rightHalf, kBlue) > 0, c.right);
    }
}

TEST(CanvasOffscreen, WrappingBreaksJapaneseWithinTheWidth) {
    CANVAS_OR_SKIP(canvas);
    const char* text = "事件の記録を読み返すと、あの夜のことを思い出す。";
    Vec2 line = canvas->measureText(text, 30);
    // The 24 characters at size 30 need roughly 720 units, so a width of 200 takes about four
    // lines. The text has no spaces, so the breaks have to fall between characters.
    Vec2 wrapped = canvas->measureText(text, 30, 200);
    EXPECT_GT(line.x, 200);
    EXPECT_LE(wrapped.x, 200);
    EXPECT_GE(wrapped.y, 2.5f * canvas->measureText("事", 30).y);
    // An explicit line break must add a line even when no wrap width is given.
    EXPECT_GT(canvas->measureText("一\n二", 30).y, line.y * 1.5f);
    EXPECT_EQ(canvas->measureText("", 30).x, 0);
}

TEST(CanvasOffscreen, OutlineShowsOnlyWithAlpha) {
    CANVAS_OR_SKIP(canvas);
    ViewRect box{0, 0, 300, 80};
    auto draw = [&](Color outline) {
        canvas->clear(kBlue);
        canvas->drawText("記録", box, {48, {1, 1, 1, 1}, outline});
    };
    auto reddish = [&] {
        int n = 0;
        for (float y = -40; y < 40; y += 1)
            for (float x = -150; x < 150; x += 1) {
                // High red with low green matches only the outline: the white letters have high
                // green, and the blue ground has no red.
                Color c = canvas->readPixel(x, y);
                if (c.r > 0.8f && c.g < 0.3f) ++n;
            }
        return n;
    };
    draw({1, 0, 0, 1});
    EXPECT_GT(reddish(), 50);
    draw({1, 0, 0, 0});  // alpha 0: no outline at all
    EXPECT_EQ(reddish(), 0);
}

TEST(CanvasOffscreen, MissingPictureDrawsItsNamedPlaceholder) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    // An empty path and a path to an absent file must give the same placeholder.
    for (std::string path : {std::string(), dir.file("absent.png")}) {
        canvas->clear(kBlue);
        canvas->drawPicture({path, "Bg/Bg03", {0, 0, 200, 100}, {1, 1, 1, 1}});
        Color box = Placeholder::boxColor("Bg/Bg03");
        EXPECT_TRUE(near(canvas->readPixel(-95, 45), box));   // corner, away from the name
        EXPECT_TRUE(near(canvas->readPixel(95, -45), box));
        EXPECT_TRUE(near(canvas->readPixel(0, 80), kBlue));
        // The name is written small in black or white in the bottom-left corner, clear of the
        // middle, where a button's own label goes.
        EXPECT_EQ(test::countDiffering(*canvas, {0, 0, 120, 40}, box, 1), 0);
        // The strip runs from x = -98 to -42 and y = -49 to -35, just inside the box's left and
        // bottom edges at -100 and -50.
        EXPECT_GT(test::countDiffering(*canvas, {-70, -42, 56, 14}, box, 1), 10);
    }
    // Asked to leave the name out (a label is drawn over it), the box is plain.
    canvas->clear(kBlue);
    PictureDraw unnamed{"", "Bg/Bg03", {0, 0, 200, 100}, {1, 1, 1, 1}};
    unnamed.showName = false;
    canvas->drawPicture(unnamed);
    // Leaves a margin of 2 units on each side, so blending at the edges cannot be counted as a
    // difference.
    EXPECT_EQ(test::countDiffering(*canvas, {0, 0, 196, 96}, Placeholder::boxColor("Bg/Bg03"), 1), 0);
    // The colour has to be repeatable for one name, and these two names, one character apart, must
    // still be told apart.
    EXPECT_EQ(Placeholder::boxColor("Bg/Bg03"), Placeholder::boxColor("Bg/Bg03"));
    EXPECT_NE(Placeholder::boxColor("Bg/Bg03"), Placeholder::boxColor("Bg/Bg04"));
}

// A captioned placeholder writes its caption large in the middle, in the table's colour, and
// not its internal name; an empty caption leaves the box plain; a pointer mark turns with the
// picture, so a knob turned a quarter to the left shows its notch on the left edge.
TEST(CanvasOffscreen, ACaptionedPlaceholderSaysWhatItIs) {
    CANVAS_OR_SKIP(canvas);
    const Color cream = Color::from8(232, 224, 200);
    PictureDraw wheel{"", "dial7", {0, 0, 100, 140}, {1, 1, 1, 1}};
    wheel.caption = PictureCaption{"7", cream, false};
    canvas->clear(kBlue);
    canvas->drawPicture(wheel);
    EXPECT_TRUE(near(canvas->readPixel(-45, 65), cream));
    EXPECT_GT(test::countDiffering(*canvas, {0, 0, 30, 40}, cream, 1), 20);     // a large digit
    EXPECT_EQ(test::countDiffering(*canvas, {-30, -60, 36, 16}, cream, 1), 0);  // no name in the corner

    // With no colour given, the box falls back to the one derived from the picture's name.
    wheel.caption = PictureCaption{"", std::nullopt, false};
    canvas->clear(kBlue);
    canvas->drawPicture(wheel);
    EXPECT_EQ(test::countDiffering(*canvas, {0, 0, 96, 136}, Placeholder::boxColor("dial7"), 1), 0);

    PictureDraw knob{"", "knob", {0, 0, 100, 100}, {1, 1, 1, 1}};
    knob.caption = PictureCaption{"", cream, true};
    const Color notch = Color::from8(20, 20, 20);
    // Rotation is counterclockwise with y pointing up, so 90 degrees carry the mark from (0, 42)
    // to (-42, 0). Each pass also probes the other place, to show that the mark moved and was not
    // drawn twice.
    for (auto [turn, at, away] : {std::tuple{0.0f, Vec2{0, 42}, Vec2{-42, 0}}, std::tuple{90.0f, Vec2{-42, 0}, Vec2{0, 42}}}) {
        knob.rotation = turn;
        canvas->clear(kBlue);
        canvas->drawPicture(knob);
        EXPECT_TRUE(near(canvas->readPixel(at.x, at.y), notch, 4)) << "turned " << turn;
        EXPECT_TRUE(near(canvas->readPixel(away.x, away.y), cream, 4)) << "turned " << turn;
    }
}

// A clip that cuts a placeholder (a scroll view over a long box) shows the part inside it;
// the whole box once vanished when the clip fell inside it.
TEST(CanvasOffscreen, APlaceholderCutByAClipShowsItsPartInside) {
    CANVAS_OR_SKIP(canvas);
    const Color box = Placeholder::boxColor("List/Back");
    // The box spans x from -200 to 200. The first clip lies wholly within it, with none of its
    // edges in view; the second runs from -200 to -100 and shares its left edge.
    for (ViewRect clip : {ViewRect{0, 0, 100, 100}, ViewRect{-150, 0, 100, 100}}) {
        canvas->clear(kBlue);
        canvas->setClip(clip);
        canvas->drawPicture({"", "List/Back", {0, 0, 400, 300}, {1, 1, 1, 1}});
        canvas->clearClip();
        EXPECT_TRUE(near(canvas->readPixel(clip.x + 40, clip.y + 40), box)) << clip.x;
        // This point is 10 units above the clip's upper edge but still within the box, so only the
        // clip can leave it blue.
        EXPECT_TRUE(near(canvas->readPixel(clip.x, clip.y + 60), kBlue)) << clip.x;
    }
}

TEST(CanvasOffscreen, UnreadablePictureFileFallsBackToPlaceholder) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    std::string path = dir.file("broken.png");
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    // The file exists and can be opened, so it is the content that has to lead to the placeholder,
    // not a failed lookup.
    fputs("not a picture", f);
    fclose(f);
    canvas->clear(kBlue);
    canvas->drawPicture({path, "Chara/Broken", {0, 0, 200, 100}, {1, 1, 1, 1}});
    EXPECT_TRUE(near(canvas->readPixel(-95, 45), Placeholder::boxColor("Chara/Broken")));
}

// A header that claims a huge picture is never decoded: the placeholder, and one log line
// however often it is drawn.
TEST(CanvasOffscreen, AHugePictureIsDrawnAsItsPlaceholder) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    std::string path = dir.file("huge.png");
    ASSERT_TRUE(test::writeStripPng(path, {0xff0000, 0x00ff00}));
    {
        // Rewrite the header's width (the checksum is wrong too: a decoder would refuse it,
        // but only after it had set aside the memory the header asks for).
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        // A PNG starts with an 8-byte signature, then the header chunk's length and type, 4 bytes
        // each, so the width is at offset 16. It is stored high byte first: 0x2ee0 is 12000.
        f.seekp(16);
        const char width[4] = {0, 0, char(0x2e), char(0xe0)};  // 12000
        f.write(width, 4);
    }
    test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        canvas->clear(kBlue);
        canvas->drawPicture({path, "Bg/Huge", {0, 0, 200, 100}, {1, 1, 1, 1}});
    }
    EXPECT_TRUE(near(canvas->readPixel(-95, 45), Placeholder::boxColor("Bg/Huge")));
    // The height of 1 comes from the untouched strip. Three draws must leave a single line, so the
    // refusal has to be remembered between them.
    EXPECT_EQ(log.engineCount("claims 12000 x 1 pixels"), 1u);
}

// Another format saved under a picture's name is never decoded, whatever size it claims (a
// bitmap header of 30000 x 30000 once took the decoder past 7 GB): the placeholder, one line.
TEST(CanvasOffscreen, APictureThatIsNoPngIsDrawnAsItsPlaceholder) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    std::string path = dir.file("bitmap.png");
    {
        // Bitmap headers store numbers low byte first, the reverse of PNG.
        auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
        // The unsigned operands matter: 30000 x 30000 x 3 is 2,700,000,000, which fits 32 unsigned
        // bits but overflows a signed int. The 54 is the 14-byte file header plus the 40-byte
        // picture header.
        std::string bmp = "BM" + le32(54 + 30000u * 30000u * 3) + le32(0) + le32(54) + le32(40) + le32(30000) +
                          le32(30000) + std::string{1, 0, 24, 0} + le32(0) + le32(0) + le32(2835) + le32(2835) +
                          le32(0) + le32(0);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the first draw. Only 64 bytes follow the headers, far fewer than they claim.
        std::ofstream(path, std::ios::binary) << bmp << std::string(64, '\x7f');
    }
    test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        canvas->clear(kBlue);
        canvas->drawPicture({path, "Bg/Bitmap", {0, 0, 200, 100}, {1, 1, 1, 1}});
    }
    EXPECT_TRUE(near(canvas->readPixel(-95, 45), Placeholder::boxColor("Bg/Bitmap")));
    EXPECT_EQ(log.engineCount("bitmap.png is not a PNG picture"), 1u);
}

// A picture of two pixels, red then green, stretched over 200 x 100.
TEST(CanvasOffscreen, PictureTintFlipFillAndRotation) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    std::string path = dir.file("strip.png");
    ASSERT_TRUE(test::writeStripPng(path, {0xFF0000, 0x00FF00}));
    const Color none = kBlue;
    struct Case {
        const char* what;
        Color tint;
        float fill;
        bool flipX;
        float rotation;
        // Without rotation the probes are at x = -50 and 50, the middle of each source pixel once
        // it is stretched to 100 units.
        Vec2 a, b;          // two probe points
        Color atA, atB;
    };
    // The fill keeps the left part as seen on screen, so the flipped half shows green. A tint
    // multiplies the colour, 255 x 0.5 giving about 128, and its alpha blends with the blue
    // ground. The quarter turn takes the red end from (-50, 0) to (0, -50). Fill values outside 0
    // to 1 are clamped, and NaN counts as 0.
    const Case cases[] = {
        {"plain", {1, 1, 1, 1}, 1, false, 0, {-50, 0}, {50, 0}, kRed, kGreen},
        {"flipped", {1, 1, 1, 1}, 1, true, 0, {-50, 0}, {50, 0}, kGreen, kRed},
        {"half filled", {1, 1, 1, 1}, 0.5f, false, 0, {-50, 0}, {50, 0}, kRed, none},
        {"half filled, flipped", {1, 1, 1, 1}, 0.5f, true, 0, {-50, 0}, {50, 0}, kGreen, none},
        {"fill above 1 is full", {1, 1, 1, 1}, 3, false, 0, {-50, 0}, {50, 0}, kRed, kGreen},
        {"fill below 0 is empty", {1, 1, 1, 1}, -1, false, 0, {-50, 0}, {50, 0}, none, none},
        {"fill NaN is empty", {1, 1, 1, 1}, std::nanf(""), false, 0, {-50, 0}, {50, 0}, none, none},
        {"tinted", {1, 1, 1, 0.5f}, 1, false, 0, {-50, 0}, {50, 0}, Color::from8(128, 0, 127), Color::from8(0, 128, 127)},
        {"dark tint", {0.5f, 0.5f, 0.5f, 1}, 1, false, 0, {-50, 0}, {50, 0}, Color::from8(128, 0, 0), Color::from8(0, 128, 0)},
        {"quarter turn left", {1, 1, 1, 1}, 1, false, 90, {0, -50}, {0, 50}, kRed, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas->clear(kBlue);
        PictureDraw p{path, "Strip", {0, 0, 200, 100}, c.tint, c.fill, c.flipX, false, c.rotation};
        canvas->drawPicture(p);
        EXPECT_TRUE(near(canvas->readPixel(c.a.x, c.a.y), c.atA, 3));
        EXPECT_TRUE(near(canvas->readPixel(c.b.x, c.b.y), c.atB, 3));
    }
}

TEST(CanvasOffscreen, DroppedPicturesLoadAgain) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    std::string path = dir.file("p.png");
    ASSERT_TRUE(test::writeStripPng(path, {0xFF0000}));
    // Loads the red version first, so that the canvas may hold it when the file changes under the
    // same path.
    canvas->drawPicture({path, "P", {0, 0, 100, 100}, {1, 1, 1, 1}});
    ASSERT_TRUE(test::writeStripPng(path, {0x00FF00}));
    // Has to come after the rewrite and before the next draw, which must then read the file anew.
    canvas->dropPictures();
    canvas->clear(kBlue);
    canvas->drawPicture({path, "P", {0, 0, 100, 100}, {1, 1, 1, 1}});
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kGreen));
}

TEST(CanvasOffscreen, SavesWhatWasDrawnAsPng) {
    CANVAS_OR_SKIP(canvas);
    test::TempDir dir;
    canvas->clear(kBlue);
    canvas->fillRect({0, 0, 100, 100}, kRed);
    ASSERT_TRUE(canvas->savePng(dir.file("shot.png")));
    SDL_Surface* shot = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 959);
    // This format puts red, green, blue and alpha in that byte order on any machine, which the
    // indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color::from8(p[0], p[1], p[2], p[3]);
    };
    // Picture coordinates start at the top-left corner with y pointing down, so the middle of the
    // view is at about (270, 479).
    EXPECT_TRUE(near(at(270, 479), kRed));
    EXPECT_TRUE(near(at(5, 5), kBlue));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // Saving does not create missing folders; it reports the failure by returning false.
    EXPECT_FALSE(canvas->savePng(dir.file("no/such/folder/shot.png")));
}

}  // namespace
}  // namespace eng
