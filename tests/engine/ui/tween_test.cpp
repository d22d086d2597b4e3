#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

// Frames of the fixed 1/60 s step.
constexpr int kFramesPerSecond = 60;

struct Tweens : ::testing::Test {
    UiWorld ui;
    TestWorld& w = ui.world;
};

// A delayed fade-in added by code: reset applies the start value at once, nothing moves during
// the delay, then the alpha rises linearly and the tween switches itself off at the end.
TEST_F(Tweens, DelayedFadeFollowsItsTimelineFrameByFrame) {
    auto o = w.createObject("Fade");
    auto* sprite = o->addComponent<Sprite>();
    auto* tw = o->addComponent<TweenAlpha>();
    tw->from = 0;
    tw->to = 1;
    tw->duration = 0.5f;   // 30 frames
    tw->delay = 0.25f;     // 15 frames
    tw->resetToBeginning();
    EXPECT_FLOAT_EQ(sprite->color.a, 0) << "the start value applies before any frame";

    // The tween's first update (frame 1) notes the start: 1/60 + 0.25 s, reached at frame 16.
    for (int frame = 1; frame <= 50; ++frame) {
        w.step();
        double expected = frame < 16 ? 0.0 : std::min(1.0, (frame - 16) / 30.0);
        ASSERT_NEAR(sprite->color.a, expected, 1e-4) << "frame " << frame;
        ASSERT_EQ(tw->enabled(), frame < 46) << "frame " << frame;
    }
}

// Templates and code set the duration right after the tween is made; the new value counts.
TEST_F(Tweens, DurationChangedRightAfterCreationTakesEffect) {
    auto o = w.createObject("Mover");
    auto* tw = o->addComponent<TweenPosition>();
    EXPECT_FLOAT_EQ(tw->duration, 1.0f);
    tw->from = {0, 0, 0};
    tw->to = {120, 0, 0};
    tw->duration = 0.2f;  // 12 frames
    EXPECT_FLOAT_EQ(tw->duration, 0.2f);
    w.step();
    EXPECT_FLOAT_EQ(o->localPosition.x, 0);
    w.runFrames(6);
    EXPECT_NEAR(o->localPosition.x, 60, 1e-3);
    w.runFrames(6);
    EXPECT_NEAR(o->localPosition.x, 120, 1e-3);
    EXPECT_FALSE(tw->enabled());

    // The same on a template instance: its duration is changed before its first step.
    auto fade = w.instantiate("ui/Common/FadeOnce");
    ASSERT_TRUE(fade);
    auto* alpha = fade->getComponent<TweenAlpha>();
    EXPECT_FLOAT_EQ(alpha->duration, 0.5f);
    alpha->duration = 0.1f;
    alpha->setEnabled(true);
    w.runFrames(1 + 6);
    EXPECT_FALSE(alpha->enabled());
    EXPECT_FLOAT_EQ(fade->getComponent<Sprite>()->color.a, 0);
}

// Ping-pong runs forth and back without end: a triangle wave of the factor.
TEST_F(Tweens, PingPongTurnsAtBothEndsAndNeverFinishes) {
    auto o = w.createObject("Shaker");
    auto* rx = o->addComponent<FinishReceiver>();
    auto* tw = o->addComponent<TweenScale>();
    tw->from = {1, 1, 1};
    tw->to = {2, 1, 1};
    tw->duration = 0.1f;  // 6 frames each way
    tw->style = Tween::Style::PingPong;
    tw->onFinishedMethod = "onDone";
    w.step();  // the start
    for (int n = 1; n <= 40; ++n) {
        w.step();
        double phase = std::fmod(n / 6.0, 2.0);
        double expected = 1 + (phase <= 1 ? phase : 2 - phase);
        ASSERT_NEAR(o->localScale.x, expected, 1e-4) << "frame " << n;
    }
    EXPECT_TRUE(tw->enabled());
    EXPECT_EQ(rx->calls, 0);
}

TEST_F(Tweens, LoopStartsOverAfterEachRun) {
    auto o = w.createObject("Looper");
    auto* tw = o->addComponent<TweenPosition>();
    tw->to = {60, 0, 0};
    tw->duration = 0.1f;
    tw->style = Tween::Style::Loop;
    w.runFrames(1 + 3);
    EXPECT_NEAR(o->localPosition.x, 30, 1e-3);
    w.runFrames(6);
    EXPECT_NEAR(o->localPosition.x, 30, 1e-3);
    EXPECT_TRUE(tw->enabled());
}

// The handler named in the template reaches its target once per finish: a tween that starts
// disabled plays when enabled, sends once, and sends again only after playing back.
TEST_F(Tweens, FinishHandlerNamedInTheTemplateIsSentOncePerFinish) {
    auto fade = w.instantiate("ui/Common/FadeOnce");
    ASSERT_TRUE(fade);
    auto* tw = fade->getComponent<TweenAlpha>();
    auto* rx = fade->findChild("Receiver")->getComponent<FinishReceiver>();
    ASSERT_TRUE(tw && rx);
    w.runSeconds(1);
    EXPECT_EQ(rx->calls, 0) << "a disabled tween does not play";

    tw->setEnabled(true);
    double enabledAt = w.time();
    w.runSeconds(3);
    ASSERT_EQ(rx->calls, 1);
    EXPECT_NEAR(rx->times[0], enabledAt + 1.0 / kFramesPerSecond + 0.5, 1e-6);
    EXPECT_FALSE(tw->enabled());
    EXPECT_FLOAT_EQ(fade->getComponent<Sprite>()->color.a, 0);

    tw->playReverse();
    w.runSeconds(3);
    EXPECT_EQ(rx->calls, 2);
    EXPECT_FLOAT_EQ(fade->getComponent<Sprite>()->color.a, 1);
    EXPECT_TRUE(w.log.engine().empty());
}

// A restarted fade-in shows its start value in the very frame it is restarted.
TEST_F(Tweens, ResetToBeginningAppliesTheStartValueAtOnce) {
    auto o = w.createObject("FadeIn");
    auto* sprite = o->addComponent<Sprite>();
    auto* tw = o->addComponent<TweenAlpha>();
    tw->from = 0;
    tw->to = 1;
    tw->duration = 0.1f;
    w.runSeconds(0.5);
    ASSERT_FLOAT_EQ(sprite->color.a, 1);
    tw->resetToBeginning();
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FLOAT_EQ(tw->tweenFactor(), 0);
    tw->playForward();
    w.step();
    EXPECT_FLOAT_EQ(sprite->color.a, 0) << "the restart frame shows the start value";
    w.runSeconds(0.2);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
}

// An alpha tween on an object with a panel and no widget fades the panel.
TEST_F(Tweens, AlphaTweenFadesThePanelWhenTheObjectHasNoWidget) {
    auto o = w.createObject("Group");
    auto* panel = o->addComponent<Panel>();
    auto* tw = o->addComponent<TweenAlpha>();
    tw->from = 1;
    tw->to = 0;
    tw->duration = 0.1f;
    w.runSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->alpha, 0);
}

}  // namespace
}  // namespace eng::test
