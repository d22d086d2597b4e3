#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/CameraShake.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextMeasure.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

struct Widgets : ::testing::Test {
    UiWorld ui{fixtureDir() + "/ui"};
    TestWorld& w = ui.world;
};

// Without a platform measure the estimate wraps at the label's width and breaks at "\n",
// counting a UTF-8 character once; an installed measure is asked with the label's box.
TEST_F(Widgets, LabelPrintedSizeWrapsAtItsWidthByTheActiveMeasure) {
    auto* label = w.createObject("Label")->addComponent<Label>();
    label->fontSize = 20;
    label->width = 100;
    label->text = "abcdefghijkl\n\xe4\xba\x8b";  // 12 half-width characters, then one full-width
    EXPECT_EQ(label->printedSize(), (Vec2{100, 60}));
    label->text.clear();
    EXPECT_EQ(label->printedSize(), (Vec2{0, 0}));

    struct Fixed : TextMeasure {
        float wrapSeen = -1;
        Vec2 measureText(std::string_view, float size, float wrapWidth) override {
            wrapSeen = wrapWidth;
            return {7, size * 3};
        }
    } fixed;
    TextMeasure::install(&fixed);
    label->text = "x";
    Vec2 measured = label->printedSize();
    TextMeasure::install(nullptr);
    EXPECT_EQ(measured, (Vec2{7, 60}));
    EXPECT_EQ(fixed.wrapSeen, 100);
}

TEST_F(Widgets, FillAmountReadsClampedToZeroOne) {
    const struct { float set, read; } cases[] = {
        {-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    auto* s = w.createObject("S")->addComponent<Sprite>();
    for (auto c : cases) {
        s->setFillAmount(c.set);
        EXPECT_FLOAT_EQ(s->fillAmount(), c.read) << c.set;
    }
}

// The slider reports its value once at start (so listeners learn what is shown) and again
// at every change; the foreground's fill shows it.
TEST_F(Widgets, SliderCallsItsChangeHandlerAtStartAndOnChange) {
    auto owner = w.createObject("Menu");
    auto* rx = owner->addComponent<FinishReceiver>();
    auto bar = w.createObject("Bar");
    auto* fill = w.createObject("Fill", bar)->addComponent<Sprite>();
    auto* slider = bar->addComponent<Slider>();
    slider->foreground = fill;
    slider->onChangeTarget = owner;
    slider->onChangeMethod = "onDone";
    slider->setValue(0.25f);
    EXPECT_EQ(rx->calls, 1);  // a change before start is still a change
    w.step();
    EXPECT_EQ(rx->calls, 2) << "called at start";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    slider->setValue(0.25f);
    EXPECT_EQ(rx->calls, 2) << "no change, no call";
    slider->setValue(3);
    EXPECT_EQ(rx->calls, 3);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

TEST_F(Widgets, SliderTapSetsTheValueFromWhereItLanded) {
    ASSERT_TRUE(w.loadSceneNow("PreTitle"));
    auto* slider = w.at("Root/Slider")->getComponent<Slider>();
    w.step();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    ui.input.pressVirtual({100, -200});  // three quarters across the 400-wide collider
    w.step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(w.at("Root/Slider/Fill")->getComponent<Sprite>()->fillAmount(), 0.75f);
}

// Frames are the atlas pictures with the prefix, in name order, at the frame rate.
TEST_F(Widgets, SpriteAnimationStepsThroughFramesAndStopsOnTheLastWithoutLoop) {
    auto o = w.createObject("Eye");
    auto* sprite = o->addComponent<Sprite>();
    sprite->atlas = "Anim";
    sprite->spriteName = "blink1";
    auto* anim = o->addComponent<SpriteAnimation>();
    anim->namePrefix = "blink";
    anim->framerate = 10;
    anim->loop = false;
    w.step();
    ASSERT_EQ(anim->frames(), (std::vector<std::string>{"blink1", "blink2", "blink3"}));
    w.runSeconds(0.1);
    EXPECT_EQ(sprite->spriteName, "blink2");
    w.runSeconds(0.1);
    EXPECT_EQ(sprite->spriteName, "blink3");
    w.runSeconds(0.5);
    EXPECT_EQ(sprite->spriteName, "blink3");
    EXPECT_FALSE(anim->isPlaying());

    anim->resetToBeginning();
    anim->play();
    EXPECT_EQ(sprite->spriteName, "blink1");
    anim->loop = true;
    w.runSeconds(0.3);
    EXPECT_EQ(sprite->spriteName, "blink1") << "looped round";
}

TEST_F(Widgets, CameraShakeStaysWithinTheAmountAndEndsWhereItBegan) {
    auto camera = w.createObject("Camera");
    camera->localPosition = {5, 7, 0};
    CameraShake::shake(camera, {10, 0, 0}, 0.5f);
    bool moved = false;
    for (int i = 0; i < 29; ++i) {
        w.step();
        Vec3 p = camera->localPosition;
        ASSERT_LE(std::abs(p.x - 5), 10.0f);
        ASSERT_FLOAT_EQ(p.y, 7);
        moved = moved || p.x != 5;
    }
    EXPECT_TRUE(moved);
    w.runFrames(2);
    EXPECT_EQ(camera->localPosition, (Vec3{5, 7, 0}));
    EXPECT_FALSE(camera->getComponent<CameraShake>()->shaking());
}

}  // namespace
}  // namespace eng::test
