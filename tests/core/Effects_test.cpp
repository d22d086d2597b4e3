// The visual effect components: blink, pulse, re-arming animations, tremble, flicker, fog,
// tween-end handlers, destroy handlers, render-order raiser and start-up hider.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/AfterTweenManager.h"
#include "core/DestoryObj.h"
#include "core/Destory_Fade.h"
#include "core/EyeBlink.h"
#include "core/FogMng.h"
#include "core/HandBuru.h"
#include "core/Minamo.h"
#include "core/RandomAlphaTweenManager.h"
#include "core/RenderFrontThanTaph.h"
#include "core/buruburu.h"
#include "core/selfOnIOS.h"
#include "core/tenmetu.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

// One frame at 60 frames per second. Effects change on frame boundaries, so the timing checks
// allow this much error.
constexpr double kFrame = 1.0 / 60.0;

class Effects : public CoreTest {
protected:
    Effects() { makeWorld(coreFixtureDir()); }
    // An object whose components are all added (and fields set by `wire`) before it wakes,
    // as a template builds it.
    ObjRef build(const std::string& name, const std::function<void(GameObject&)>& wire) {
        ObjRef o = world().createObject(name);
        o->setActive(false);
        wire(*o);
        o->setActive(true);
        return o;
    }
    // Steps frames until `seconds` of game time and records when `probe` turned true.
    std::vector<double> timesWhen(double seconds, const std::function<bool()>& probe) {
        std::vector<double> out;
        // Compares with the world's clock, not with the time since the call, so time already spent
        // in the world counts towards `seconds`.
        while (world().time() < seconds) {
            world().step();
            if (probe()) out.push_back(world().time());
        }
        return out;
    }
};

TEST_F(Effects, EveryEffectClassCanBeNamedInSceneFiles) {
    for (const char* name : {"tenmetu", "buruburu", "EyeBlink", "Minamo", "HandBuru", "RandomAlphaTweenManager", "FogMng",
                             "AfterTweenManager", "Destory_Fade", "DestoryObj", "RenderFrontThanTaph", "selfOnIOS"})
        EXPECT_NE(ClassRegistry::find(name), nullptr) << name;
}

TEST_F(Effects, BlinkHidesAfterFiftyMillisecondsAndEndsShownAfterFiveHundredFifty) {
    Sprite* sprite = nullptr;
    tenmetu* blink = nullptr;
    build("Star", [&](GameObject& o) {
        sprite = o.addComponent<Sprite>();
        blink = o.addComponent<tenmetu>();
    });
    world().step();  // start takes the sprite
    // Hidden beforehand, so that the sprite being shown right after the message proves that the
    // effect itself switches it on.
    sprite->setEnabled(false);
    double begun = world().time();
    ASSERT_TRUE(world().send("Star", "tenmetuEffect"));
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(blink->bStartEffect);

    std::vector<double> changes;
    bool shown = true;
    double flagOff = -1;
    while (world().time() - begun < 0.7) {
        world().step();
        // Looks once per frame and notes only changes, so a recorded time can lie up to one frame
        // after the real one.
        if (sprite->enabled() != shown) changes.push_back(world().time() - begun);
        shown = sprite->enabled();
        if (!blink->bStartEffect && flagOff < 0) flagOff = world().time() - begun;
    }
    // The sprite toggles every 0.05 s: hidden at 0.05, shown at 0.10 and so on, with the tenth
    // change at 10 x 0.05 = 0.50. The flag drops one further step later, at 0.55.
    ASSERT_EQ(changes.size(), 10u);  // five hides, five shows
    EXPECT_NEAR(changes.front(), 0.05, kFrame);
    EXPECT_NEAR(changes.back(), 0.50, kFrame);
    EXPECT_TRUE(shown);
    EXPECT_NEAR(flagOff, 0.55, kFrame);
}

TEST_F(Effects, PulseRunsTheScaleTweenForPointEightSecondsThenRestsOneSecond) {
    TweenScale* tween = nullptr;
    build("Heart", [&](GameObject& o) {
        tween = o.addComponent<TweenScale>();
        tween->style = Tween::Style::PingPong;
        // Off at first, so any running seen below was started by the pulse component.
        tween->setEnabled(false);
        o.addComponent<buruburu>();
    });
    struct Sample {
        double at;
        bool running;
    } samples[] = {{0.4, true}, {1.2, false}, {2.2, true}, {3.0, false}, {4.0, true}};
    // One cycle lasts 0.8 + 1.0 = 1.8 s. The tween runs from 0 to 0.8, from 1.8 to 2.6 and from
    // 3.6 to 4.4, so 0.4, 2.2 and 4.0 fall in a run while 1.2 and 3.0 fall in a rest.
    for (auto& s : samples) {
        // The sample times are absolute, so only the remainder is run; they must stay in ascending
        // order.
        world().runSeconds(s.at - world().time());
        EXPECT_EQ(tween->enabled(), s.running) << "at " << s.at;
    }
}

// The two re-arming animations: when they play, observed by pausing the animation after
// every play.
struct Replay {
    const char* what;
    std::function<void(GameObject&)> add;
    // Bounds in seconds for the time between two plays. Equal values mean a fixed interval and
    // switch off the check for randomness.
    double minGap, maxGap;
};

class ReplayTest : public Effects, public ::testing::WithParamInterface<Replay> {};

TEST_P(ReplayTest, PlaysFromTheFirstFrameAtItsIntervals) {
    SpriteAnimation* anim = nullptr;
    build("Anim", [&](GameObject& o) {
        o.addComponent<Sprite>();
        anim = o.addComponent<SpriteAnimation>();
        GetParam().add(o);
    });
    std::vector<double> plays = timesWhen(40.0, [&] {
        bool played = anim->isPlaying();
        // Paused on each frame, so the animation found playing on a later frame must have been
        // started again. Without this, one long play would be counted on every frame it lasts.
        anim->pause();
        return played;
    });
    // Even with the longest gap of 5 s, 40 s hold about eight plays, so six leaves some margin.
    ASSERT_GE(plays.size(), 6u);
    double lo = 1e9, hi = 0;
    for (std::size_t i = 1; i < plays.size(); ++i) {
        lo = std::min(lo, plays[i] - plays[i - 1]);
        hi = std::max(hi, plays[i] - plays[i - 1]);
    }
    EXPECT_GE(lo, GetParam().minGap - kFrame);
    EXPECT_LE(hi, GetParam().maxGap + kFrame);
    if (GetParam().minGap != GetParam().maxGap) {
        // A constant interval such as 3 s would also pass the two bounds above; only a spread
        // between the gaps shows that they are drawn anew.
        EXPECT_GT(hi - lo, 0.5);  // really random
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, ReplayTest,
                         ::testing::Values(Replay{"EyeBlink", [](GameObject& o) { o.addComponent<EyeBlink>(); }, 1.0, 5.0},
                                           Replay{"Minamo", [](GameObject& o) { o.addComponent<Minamo>(); }, 2.0, 2.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Effects, TrembleWhenThePauseIsLongerThanTheThreshold) {
    struct Case {
        float threshold;
        int minPlays, maxPlays;  // of 60 pauses
    } cases[] = {{1.0f, 0, 0}, {1.5f, 0, 0}, {0.4f, 60, 60}, {0.8f, 10, 40}};
    for (auto& c : cases) {
        TweenPosition* tween = nullptr;
        HandBuru* hand = nullptr;
        build("Hand", [&](GameObject& o) {
            tween = o.addComponent<TweenPosition>();
            tween->from = {0, 0, 0};
            tween->to = {10, 0, 0};
            hand = o.addComponent<HandBuru>();
            hand->fIntervalQ = c.threshold;
        });
        int plays = 0;
        for (int i = 0; i < 60; ++i) {
            // Puts the tween halfway, so that x back at 0 shows a restart and not a tween that
            // merely went on.
            tween->setTweenFactor(0.5f);
            // Called directly instead of waiting for its timer, so 60 pauses are drawn without any
            // game time passing.
            hand->handBuruFunc();
            if (tween->enabled()) {
                ++plays;
                EXPECT_EQ(tween->object().localPosition.x, 0.0f);  // from its start
            }
        }
        EXPECT_GE(plays, c.minPlays) << c.threshold;
        EXPECT_LE(plays, c.maxPlays) << c.threshold;
        // Each call must leave the next one scheduled by name, whether or not this one played.
        EXPECT_TRUE(hand->isInvoking("handBuruFunc"));
        world().destroy(hand->gameObject());
    }
}

TEST_F(Effects, FlickerReplaysTheAlphaTweenWithItsOwnDurationAtRandomDelays) {
    TweenAlpha* tween = nullptr;
    RandomAlphaTweenManager* flicker = nullptr;
    build("Flame", [&](GameObject& o) {
        o.addComponent<Sprite>();
        tween = o.addComponent<TweenAlpha>();
        // At 0.1 s the tween is shorter than the smallest delay of 0.3 s, so one play is over
        // before the next begins.
        tween->from = 0, tween->to = 1, tween->duration = 0.1f;
        tween->setEnabled(false);
        flicker = o.addComponent<RandomAlphaTweenManager>();
    });
    world().step();
    for (int i = 0; i < 20; ++i) {
        // Seen right after a replay the tween is running, and seen later it rests at its end; a
        // factor stuck in between would fail.
        EXPECT_TRUE(tween->enabled() || tween->tweenFactor() == 1.0f);
        EXPECT_TRUE(tween->forward());
        EXPECT_GE(flicker->fTweenDelay, 0.3f);
        EXPECT_LE(flicker->fTweenDelay, 1.2f);
        EXPECT_EQ(tween->duration, 0.1f);  // the drawn fTweenDuration is never applied
        // Copied first, because the replay that happens during this run draws a new fTweenDelay.
        float delay = flicker->fTweenDelay;
        world().runSeconds(delay);
    }
    // The replay still pending must vanish with the component; otherwise the engine log would
    // mention randomEffect.
    world().destroyComponent(flicker);
    world().runSeconds(1.0);  // nothing left to call
    EXPECT_FALSE(world().log.engineHas("randomEffect"));
}

class FogTest : public Effects {
protected:
    FogMng* fog = nullptr;
    TweenPosition* twp = nullptr;
    void makeFog() {
        build("Fog", [&](GameObject& o) {
            twp = o.addComponent<TweenPosition>();
            // Both ends share y 50 and z 7, so the tests can tell values that were kept from
            // values that were drawn.
            twp->from = {-300, 50, 7};
            twp->to = {300, 50, 7};
            twp->setEnabled(false);
            // This closes the loop: the end of each run calls the fog's handler by name, and that
            // handler sets up the next run.
            twp->onFinishedMethod = "TweenPosSetEvent";
            fog = o.addComponent<FogMng>();
            fog->Twp = CompRef<TweenPosition>(twp);
        });
    }
    // The draws the next run will make, read from a copy of the shared generator.
    static int draw(Random& r, int min, int max) { return r.range(min, max + 1); }
};

TEST_F(FogTest, FirstRunStartsAtARandomXAndMirroredRunsNegateBothEnds) {
    bool seen[2] = {false, false};
    // Tries up to 39 seeds and stops as soon as both a mirrored and a plain run have been seen.
    for (std::uint32_t seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
        world().random().seed(seed);
        // A copy, so predicting does not advance the world's generator. The draws below must keep
        // the component's order and limits, or every later value is wrong.
        Random probe = world().random();
        int a = draw(probe, -400, 379);
        bool mirrored = draw(probe, 1, 6) % 2 == 0;
        int secs = draw(probe, 15, 19);
        makeFog();
        EXPECT_EQ(fog->FromPositionX, -300.0f);  // copied from the tween when created
        world().step();
        EXPECT_EQ(fog->RivaseFlg, mirrored);
        // With a = 120 a plain run goes from 120 to 300, and a mirrored one from -120 to -300.
        EXPECT_EQ(twp->from.x, mirrored ? -a : a);
        EXPECT_EQ(twp->to.x, mirrored ? -300.0f : 300.0f);
        EXPECT_EQ(std::pair(twp->from.y, twp->to.y), std::pair(50.0f, 50.0f));
        EXPECT_EQ(std::pair(twp->from.z, twp->to.z), std::pair(7.0f, 7.0f));
        EXPECT_EQ(twp->duration, float(secs));
        EXPECT_TRUE(twp->enabled());
        seen[mirrored] = true;
        world().destroy(fog->gameObject());
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(FogTest, EachLaterRunStartsAtTheCopiedXAtANewHeight) {
    makeFog();
    world().step();
    for (int run = 0; run < 4; ++run) {
        // Copied before the current run ends, because its end handler makes the draws. A later run
        // draws a height where the first run drew an x.
        Random probe = world().random();
        int y = draw(probe, -200, 199);
        bool mirrored = draw(probe, 1, 6) % 2 == 0;
        int secs = draw(probe, 15, 19);
        // The extra 0.1 s passes the end of this run but not of the next, which lasts at least 15
        // s, so the handler runs once per round.
        world().runSeconds(twp->duration + 0.1);  // the tween ends and calls TweenPosSetEvent
        EXPECT_EQ(twp->from.x, mirrored ? 300.0f : -300.0f) << run;
        EXPECT_EQ(twp->to.x, mirrored ? -300.0f : 300.0f) << run;
        EXPECT_EQ(std::pair(twp->from.y, twp->to.y), std::pair(float(y), float(y))) << run;
        EXPECT_EQ(twp->duration, float(secs)) << run;
        EXPECT_TRUE(twp->enabled());
    }
}

TEST_F(Effects, TweenEndHandlersHideDestroyOrLeaveTheirObject) {
    struct Case {
        const char* handler;
        bool alive, shown;
    } cases[] = {{"offAfterTweenObj", true, false}, {"destroyAfterTween", false, false}, {"noActAfterTween", true, true}};
    for (auto& c : cases) {
        ObjRef o = build("Fx", [](GameObject& g) { g.addComponent<AfterTweenManager>(); });
        ASSERT_TRUE(world().sendMessage(o, c.handler)) << c.handler;
        // An ObjRef turns false once its object is destroyed, so the reference itself tells
        // whether the object survived.
        EXPECT_EQ(bool(o), c.alive) << c.handler;
        if (o) {
            EXPECT_EQ(o->activeSelf(), c.shown) << c.handler;
        }
        world().destroy(o);
    }
}

TEST_F(Effects, FadeOutHandlerPlaysTheAlphaTweenBackwardsThenDestroys) {
    TweenAlpha* tween = nullptr;
    ObjRef o = build("Fx", [&](GameObject& g) {
        g.addComponent<Sprite>();
        tween = g.addComponent<TweenAlpha>();
        tween->from = 0, tween->to = 1, tween->duration = 0.5f;
        g.addComponent<AfterTweenManager>();
    });
    // Longer than the 0.5 s duration, so the way back starts from full alpha.
    world().runSeconds(0.6);  // faded in
    world().sendMessage(o, "destroyAfterTweenEffect");
    // After 0.4 of the 0.5 s backwards, alpha is near 0.2 and the object must still exist; the
    // further 0.15 s passes the end of the fade.
    world().runSeconds(0.4);
    ASSERT_TRUE(o);
    EXPECT_FALSE(tween->forward());
    EXPECT_LT(o->getComponent<Sprite>()->color.a, 0.5f);
    world().runSeconds(0.15);
    EXPECT_FALSE(o);

    ObjRef bare = build("Bare", [](GameObject& g) { g.addComponent<AfterTweenManager>(); });
    world().sendMessage(bare, "destroyAfterTweenEffect");
    EXPECT_FALSE(bare);  // no tween to fade with: gone at once
}

TEST_F(Effects, DestroyHandlersRemoveTheObjectTheyAreHanded) {
    // The host carries both components, so either handler name finds a receiver; the object to
    // remove travels as the message's argument.
    for (const char* handler : {"setDestory_Fade", "destoryObj"}) {
        ObjRef host = build("Host", [](GameObject& g) {
            g.addComponent<Destory_Fade>();
            g.addComponent<DestoryObj>();
        });
        ObjRef target = world().createObject("Target");
        ASSERT_TRUE(world().sendMessage(host, handler, target)) << handler;
        EXPECT_FALSE(target) << handler;
        EXPECT_TRUE(world().sendMessage(host, handler, ObjRef{})) << handler;  // nothing handed: nothing happens
        EXPECT_TRUE(host) << handler;
        world().destroy(host);
    }
}

TEST_F(Effects, RenderRaiserLiftsItsOwnAndDirectChildWidgetsOnly) {
    Sprite *own = nullptr, *child = nullptr, *grandchild = nullptr;
    ObjRef bare;
    ObjRef o = build("Front", [&](GameObject& g) {
        own = g.addComponent<Sprite>();
        child = world().createObject("Child", g.ref())->addComponent<Sprite>();
        // Placed under Child and not under Front, so that a raise going deeper than one level
        // would show.
        grandchild = world().createObject("Grand", child->gameObject())->addComponent<Sprite>();
        bare = world().createObject("NoWidget", g.ref());
        g.addComponent<RenderFrontThanTaph>();
    });
    world().step();
    EXPECT_EQ(own->depth, 4000);
    EXPECT_EQ(child->depth, 4000);
    EXPECT_EQ(grandchild->depth, 0);

    ObjRef alone = build("Alone", [&](GameObject& g) {
        world().createObject("Child", g.ref());
        g.addComponent<RenderFrontThanTaph>()->_RenderQueue = 3100;
    });
    world().step();  // no widget anywhere: nothing to raise, no harm
    EXPECT_TRUE(alone);
    (void)o;
    (void)bare;
}

TEST_F(Effects, StartUpHiderHidesItsObject) {
    ObjRef target = world().createObject("Badge");
    build("Hider", [&](GameObject& g) { g.addComponent<selfOnIOS>()->goSelf = target; });
    // Still visible after the hider woke: the hiding waits for the first step. The object hidden
    // is the one goSelf refers to, not the hider's own.
    EXPECT_TRUE(target->activeSelf());
    world().step();
    EXPECT_FALSE(target->activeSelf());
}

}  // namespace
}  // namespace eng::test
