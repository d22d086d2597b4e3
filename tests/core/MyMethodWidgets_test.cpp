// MyMethod's helpers on sprites and tweens: the night tint and the tween helpers by tag.
#include <gtest/gtest.h>

#include "core/MyMethod.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

class MyMethodWidgets : public CoreTest {
protected:
    TestWorld& night() { return coreScene("Night"); }
    Sprite& sprite(const std::string& path) { return *world().at(path)->getComponent<Sprite>(); }
    TweenAlpha& alpha(const std::string& path) { return *world().at(path)->getComponent<TweenAlpha>(); }
};

const Color kNight = Color::from8(140, 140, 210, 255);
const Color kWhite = Color::from8(255, 255, 255, 255);

TEST_F(MyMethodWidgets, NightThenDayLeavesTheBackgroundWhiteAndEveryLightShown) {
    TestWorld& w = night();
    MyMethod::changeNight(true, w.at("Bg"));
    EXPECT_EQ(sprite("Bg").color, kNight);
    EXPECT_FALSE(w.at("Lamp1")->activeSelf());
    EXPECT_FALSE(w.at("Lamp2")->activeSelf());
    MyMethod::changeNight(false, w.at("Bg"));
    EXPECT_EQ(sprite("Bg").color, kWhite);
    EXPECT_TRUE(w.at("Lamp1")->activeSelf());
    EXPECT_TRUE(w.at("Lamp2")->activeSelf());  // hidden before the night, shown by the day
}

// Every sprite of the view takes the tint, both halves of a two-part view (the hidden one too)
// and what they hold, though the view's own holder has no sprite.
TEST_F(MyMethodWidgets, NightTintsEverySpriteOfTheView) {
    TestWorld& w = night();
    const char* sprites[] = {"TwoPart/1", "TwoPart/2", "TwoPart/2/Door"};
    MyMethod::changeNight(true, w.at("TwoPart"));
    for (const char* path : sprites) EXPECT_EQ(sprite(path).color, kNight) << path;
    EXPECT_FALSE(w.at("Lamp1")->activeSelf());
    MyMethod::changeNight(false, w.at("TwoPart"));
    for (const char* path : sprites) EXPECT_EQ(sprite(path).color, kWhite) << path;
    EXPECT_NE(sprite("Bg").color, kNight) << "another view keeps its colours";
}

TEST_F(MyMethodWidgets, NightObjTintsOneSpriteOnly) {
    TestWorld& w = night();
    MyMethod::changeNightObj(w.at("Bg"));
    EXPECT_EQ(sprite("Bg").color, kNight);
    EXPECT_TRUE(w.at("Lamp1")->activeSelf());
    MyMethod::changeNightObj(w.at("Plain"));  // no sprite there: logged, nothing else
    EXPECT_TRUE(w.log.engineHas("\"Plain\" has no sprite"));
}

TEST_F(MyMethodWidgets, TweenTagResetsAndPlaysEveryAlphaTweenOfTheTag) {
    TestWorld& w = night();
    MyMethod::setTweenTag("Fade");  // "Plain" has no tween and is skipped
    EXPECT_TRUE(alpha("Fade1").enabled());
    EXPECT_TRUE(alpha("Fade2").enabled());
    EXPECT_EQ(sprite("Fade1").color.a, 0.0f);  // the start value at once
    w.runSeconds(1.1);
    EXPECT_EQ(sprite("Fade1").color.a, 1.0f);
    MyMethod::resetReverseTweenTag("Fade");
    w.runSeconds(1.1);
    EXPECT_EQ(sprite("Fade2").color.a, 0.0f);
    MyMethod::setPlayForwardTweenTag("Fade");
    w.runSeconds(1.1);
    EXPECT_EQ(sprite("Fade2").color.a, 1.0f);
    MyMethod::resetTweenTag("Fade");
    EXPECT_EQ(sprite("Fade2").color.a, 0.0f);
}

TEST_F(MyMethodWidgets, TweenLongTagReplacesTheAlphaTweenWithAFiveSecondFade) {
    TestWorld& w = night();
    MyMethod::setTweenLongTag("Fade");
    auto tweens = w.at("Fade1")->getComponents<TweenAlpha>();
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->from, 1.0f);
    EXPECT_EQ(tweens[0]->to, 0.0f);
    EXPECT_EQ(tweens[0]->duration, 5.0f);
    EXPECT_TRUE(tweens[0]->enabled());
    EXPECT_TRUE(w.at("Plain")->getComponent<TweenAlpha>());  // every object of the tag gets one
    w.runSeconds(2.5);
    EXPECT_NEAR(sprite("Fade1").color.a, 0.5f, 0.02f);
}

TEST_F(MyMethodWidgets, PositionTweenStartAndStop) {
    TestWorld& w = night();
    auto* move = w.at("Fade1")->getComponent<TweenPosition>();
    MyMethod::setTweenPTag("Fade");
    EXPECT_TRUE(move->enabled());
    w.runSeconds(0.5);
    EXPECT_GT(w.at("Fade1")->localPosition.x, 0.0f);
    MyMethod::stopTweenPTag("Fade");
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(w.at("Fade1")->localPosition.x, 0.0f);
}

TEST_F(MyMethodWidgets, AlphaOffObjMakesTheSpriteWhiteAndStopsItsFade) {
    TestWorld& w = night();
    MyMethod::setTweenTag("Fade");
    w.runSeconds(0.5);
    MyMethod::tweenAlphaOFFObj(w.at("Fade1"), false);
    EXPECT_EQ(sprite("Fade1").color, kWhite);
    EXPECT_FALSE(alpha("Fade1").enabled());
    EXPECT_FALSE(w.at("Fade1")->activeSelf());
    MyMethod::tweenAlphaOFFObj(w.at("Fade1"), true);
    EXPECT_TRUE(w.at("Fade1")->activeSelf());
}

}  // namespace
}  // namespace eng::test
