// The small stage components on their bundled templates, stepped frame by frame: the
// stopwatch label on game time, the draining time-limit bar, and the timed
// two-picture still that removes itself.
#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/TimeCount.h"
#include "stage/jikanseigen.h"
#include "tests/support/GameTest.h"

using namespace std::chrono_literals;

namespace {

class TimersTest : public eng::test::GameTest {
protected:
    void SetUp() override { makeWorld(); }

    // Runs frames until the condition holds; the game time it took, or -1 after `seconds`.
    double timeUntil(const std::function<bool()>& done, double seconds = 15) {
        // The condition is tested before each frame, so one that already holds returns 0 without
        // running a frame. The last test after the loop covers a condition met by the final frame.
        // The -1 on timeout lets callers assert on a result of at least 0.
        const double t0 = world().time();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return world().time() - t0;
            world().runFrames(1);
        }
        return done() ? world().time() - t0 : -1;
    }
};

class StopwatchTest : public TimersTest {
protected:
    void SetUp() override {
        TimersTest::SetUp();
        watch = world().instantiate("Common/TimeCount");
        ASSERT_TRUE(watch);
        // Lets the start pass run, so each test begins with the label already reading zero.
        world().runFrames(1);
    }
    TimeCount& tc() { return *watch->getComponent<TimeCount>(); }
    std::string text() { return watch->getComponent<eng::Label>()->text; }

    eng::ObjRef watch;
};

// Each case steps the whole span in a single frame, so the label has to come from the elapsed time
// and not from counting frames. 25 hours and 5 seconds is 90005 s; taking off a full day of 86400
// leaves 3605 s, shown as 01 : 00 : 05. Switching off at the end of a case zeroes the label, and
// the next switch on counts from its own moment.
TEST_F(StopwatchTest, ShowsHoursMinutesAndSecondsSinceItsStartWithTheHoursWrappingAfterADay) {
    EXPECT_EQ(text(), "00 : 00 : 00");
    struct Case { double after; const char* shown; } cases[] = {
        {5, "00 : 00 : 05"},
        {59 * 60 + 59, "00 : 59 : 59"},
        {3600 + 2 * 60 + 3, "01 : 02 : 03"},
        {25 * 3600 + 5, "01 : 00 : 05"},
    };
    for (const Case& c : cases) {
        tc().ButtonOnClick();  // on, from now
        world().step(c.after);
        EXPECT_EQ(text(), c.shown);
        tc().ButtonOnClick();  // off
        EXPECT_EQ(text(), "00 : 00 : 00");
    }
}

TEST_F(StopwatchTest, StoppedItKeepsZeroAndRestartedItCountsFromZeroAgain) {
    tc().ButtonOnClick();
    world().runSeconds(10);
    EXPECT_EQ(text(), "00 : 00 : 10");

    tc().ButtonOnClick();
    world().runSeconds(4);
    EXPECT_EQ(text(), "00 : 00 : 00");

    tc().ButtonOnClick();
    world().runSeconds(2);
    EXPECT_EQ(text(), "00 : 00 : 02");
}

TEST_F(StopwatchTest, ALabelIsOnlyRewrittenInFramesWhereANewSecondBegins) {
    tc().ButtonOnClick();
    world().runSeconds(1);
    EXPECT_EQ(text(), "00 : 00 : 01");
    // A foreign text shows whether the label gets written. Five frames are only 1/12 s into the
    // second that has just begun, so the mark survives. The next full second takes the count to
    // about 2.08 s, past the change to 2, and the text is replaced.
    watch->getComponent<eng::Label>()->text = "mark";
    world().runFrames(5);
    EXPECT_EQ(text(), "mark");
    world().runSeconds(1);
    EXPECT_EQ(text(), "00 : 00 : 02");
}

// The wall clock set back an hour, or moved by a daylight-saving change, while it runs.
TEST_F(StopwatchTest, TheWallClockMovingBackOrForwardDoesNotChangeTheCount) {
    // The count follows game time: 3 s, then 4, then 5, whatever the wall clock does in between. A
    // count taken from the wall clock would be off by nearly an hour at both checks.
    tc().ButtonOnClick();
    world().runSeconds(3);
    clock.advance(-1h);
    world().runSeconds(1);
    EXPECT_EQ(text(), "00 : 00 : 04");
    clock.advance(2h);
    world().runSeconds(1);
    EXPECT_EQ(text(), "00 : 00 : 05");
}

class TimeLimitBarTest : public TimersTest {
protected:
    // A bar object as a template would make it: the sprite first, then the component.
    eng::Sprite& makeBar(float fill, float interval = 0.1f) {
        bar = world().createObject("Bar");
        auto* sprite = bar->addComponent<eng::Sprite>();
        sprite->setFillAmount(fill);
        auto* j = bar->addComponent<jikanseigen>();
        // Set after the component is added but before the first frame, which is when the first
        // step is taken.
        j->InterValQ = interval;
        return *sprite;
    }
    eng::ObjRef bar;
};

// The first frame takes one step, 1.0 to 0.999. One second at 0.1 s adds ten steps, giving 0.989,
// and 99 seconds add about 990 more, which empties the bar. The tolerance of 0.0011 lets one step
// of 0.001 fall on either side of a check, since step times need not land exactly on frames.
TEST_F(TimeLimitBarTest, DrainsOneThousandthPerStepFromItsStartAndEmptiesInAHundredSeconds) {
    eng::Sprite& s = makeBar(1.0f);
    EXPECT_FLOAT_EQ(s.fillAmount(), 1.0f) << "nothing before the scene starts it";
    world().runFrames(1);
    EXPECT_NEAR(s.fillAmount(), 0.999f, 1e-6);
    world().runSeconds(1.0);
    EXPECT_NEAR(s.fillAmount(), 0.989f, 0.0011);
    world().runSeconds(99.0);
    EXPECT_NEAR(s.fillAmount(), 0.0f, 0.0011);
}

// The fill of 0.0005 is less than one step, so the first step would pass zero and the bar must
// stop there. Two more seconds at 0.5 s bring about four further steps with no change, and the
// repeating call is still armed afterwards.
TEST_F(TimeLimitBarTest, AnEmptyBarStaysAtZeroWhileTheStepsGoOn) {
    eng::Sprite& s = makeBar(0.0005f, 0.5f);
    world().runFrames(1);
    EXPECT_FLOAT_EQ(s.fillAmount(), 0.0f);
    world().runSeconds(2);
    EXPECT_FLOAT_EQ(s.fillAmount(), 0.0f);
    EXPECT_TRUE(bar->getComponent<jikanseigen>()->isInvoking("jikanseigenFunc"));
    // Destroyed while a step is still pending, then run for two more intervals to show that
    // nothing touches the dead object.
    world().destroy(bar);
    world().runSeconds(1);  // no step reaches a destroyed bar
}

TEST_F(TimersTest, StillShowsItsPicturesOnTheirTimelineAndRemovesItselfAfter11Point7Seconds) {
    eng::ObjRef still = world().instantiate("Still/still_46");
    ASSERT_TRUE(still);
    // Both pictures are looked up while the still exists; the references then turn false once it
    // is removed, which the last checks rely on.
    eng::ObjRef go1 = still->findChild("Picture1"), go2 = still->findChild("Picture2");
    world().runFrames(1);  // the start pass starts the timeline
    const double t0 = world().time();
    // The order matters. A picture is also inactive before it is first shown, so "hidden" means
    // something only after its "shown" mark has passed. Each wait goes on from where the previous
    // one ended, while the times in the table all count from t0.
    struct Mark { const char* what; std::function<bool()> done; double at; } marks[] = {
        {"first picture shown", [&] { return go1->activeSelf(); }, 3.2},
        {"first picture fades back", [&] { return !go1->getComponent<eng::TweenAlpha>()->forward(); }, 5.2},
        {"first picture hidden", [&] { return !go1->activeSelf(); }, 5.7},
        {"second picture shown", [&] { return go2->activeSelf(); }, 7.2},
        {"second picture fades back", [&] { return !go2->getComponent<eng::TweenAlpha>()->forward(); }, 9.2},
        {"second picture hidden, the still fading", [&] { return !go2->activeSelf(); }, 10.7},
        {"the still removed", [&] { return !still; }, 11.7},
    };
    for (const Mark& m : marks) {
        ASSERT_GE(timeUntil(m.done), 0) << m.what;
        // Conditions are sampled once a frame, so a mark may be seen up to one frame off; the tiny
        // extra absorbs rounding.
        EXPECT_NEAR(world().time() - t0, m.at, 1.0 / 60 + 1e-6) << m.what;
    }
    EXPECT_FALSE(go1) << "the pictures go with it";
}

}  // namespace
