// What chapter 5's talk-only and bad-end stages do between their first row and their exit:
// the row effects played through and skipped, the props of views 4 and 21, the earthquake of
// the way out of the building, and the stages that bring no music of their own.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter5Support.h"

namespace ch5play {
namespace {

class Chapter5Scenes : public Chapter5Play {
protected:
    void SetUp() override { arrangeStore(); }
    StgBase& s() { return *driver->stage(); }
    bool viewChild(const char* name) {
        eng::ObjRef c = s().goBg ? s().goBg->findChild(name) : eng::ObjRef{};
        return c && c->activeSelf();
    }
    bool holds(const char* item) {
        return std::find(s().listStrItem.begin(), s().listStrItem.end(), item) != s().listStrItem.end();
    }
    eng::ObjRef redOverlay() { return w->findByName("RedFadeOut(Clone)", false); }
};

TEST_F(Chapter5Scenes, SaraStandsInTheViewUntilRow27) {
    enter(8);
    EXPECT_TRUE(viewChild("yamato"));
    ASSERT_TRUE(tapToRow(1, 26));
    EXPECT_TRUE(viewChild("yamato"));
    ASSERT_TRUE(tapToRow(1, 27));
    EXPECT_FALSE(viewChild("yamato"));
}

TEST_F(Chapter5Scenes, TheKeyIsTakenAtRow3) {
    enter(18);
    EXPECT_TRUE(holds("item1"));
    ASSERT_TRUE(tapToRow(1, 3));
    EXPECT_FALSE(holds("item1"));
    EXPECT_TRUE(holds("item22")) << "only the key goes";
}

// The skip button goes straight to the talk end: no row effect of the skipped rows happens.
TEST_F(Chapter5Scenes, SkippedRowsBringNoEffect) {
    enter(18);
    ASSERT_TRUE(play({skip()}));
    EXPECT_TRUE(holds("item1"));
}

TEST_F(Chapter5Scenes, SkippingTheCollapseLeavesTheCellDoorStanding) {
    enter(26);
    EXPECT_TRUE(viewChild("ori"));
    ASSERT_TRUE(play({skip()}));
    EXPECT_TRUE(viewChild("ori"));
}

TEST_F(Chapter5Scenes, TheCollapseTearsTheDoorAwayAtRow10AndDarkensView4) {
    enter(26);
    EXPECT_TRUE(viewChild("tyoku"));
    EXPECT_TRUE(viewChild("box2"));
    EXPECT_FALSE(viewChild("box1"));
    ASSERT_TRUE(tapToRow(1, 9));
    EXPECT_TRUE(viewChild("ori"));
    ASSERT_TRUE(tapToRow(1, 10));
    EXPECT_FALSE(viewChild("ori"));
    ASSERT_TRUE(play({talks(2)}));
    ASSERT_TRUE(driver->runUntil([&] { return s().iNowBg == 4; }, 3));
    EXPECT_EQ(s().goBg->getComponent<eng::Sprite>()->color, eng::Color::from8(140, 140, 210, 255)) << "night";
}

TEST_F(Chapter5Scenes, TheCellBlockShowsThePhoneAndTheFirstBoxOnceReached) {
    enter(20);
    ASSERT_TRUE(play({talks(2)}));
    ASSERT_TRUE(driver->runUntil([&] { return s().iNowBg == 21 && s().goBg; }, 3));
    EXPECT_TRUE(viewChild("tyoku"));
    EXPECT_TRUE(viewChild("box1"));
    EXPECT_FALSE(viewChild("box2"));
}

TEST_F(Chapter5Scenes, AWrongTurnTurnsRedAtTalk3Row3AndKeepsItUnderThePanel) {
    enter(2);
    ASSERT_TRUE(play({talks(2)}));
    ASSERT_TRUE(tapToRow(3, 2));
    EXPECT_FALSE(redOverlay());
    ASSERT_TRUE(tapToRow(3, 3));
    eng::ObjRef red = redOverlay();
    ASSERT_TRUE(red);
    EXPECT_EQ(red->getComponent<eng::Sprite>()->depth, 70);
    EXPECT_FLOAT_EQ(red->localPosition.y, 555.0f);
    EXPECT_FLOAT_EQ(red->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    ASSERT_TRUE(play({talks(1)}));
    expectOutcome(2, {Outcome::Panel, 0, "10"});
}

TEST_F(Chapter5Scenes, TheDoctorsRedLightGoesOnOffAndOnAgain) {
    enter(24);
    ASSERT_TRUE(tapToRow(1, 12));
    EXPECT_TRUE(redOverlay());
    ASSERT_TRUE(tapToRow(1, 17));
    EXPECT_FALSE(redOverlay());
    ASSERT_TRUE(tapToRow(1, 21));
    EXPECT_TRUE(redOverlay());
}

TEST_F(Chapter5Scenes, ThePartingStillFadesOutFromRow8) {
    enter(16);
    ASSERT_TRUE(play({talks(1)}));
    ASSERT_TRUE(tapToRow(2, 7));
    ASSERT_TRUE(s().goStill);
    EXPECT_EQ(s().goStill->name(), "still_parting(Clone)");
    ASSERT_TRUE(tapToRow(2, 8));
    w->runFrames(60);
    auto* tween = s().goStill->getComponent<eng::TweenAlpha>();
    EXPECT_FLOAT_EQ(tween->duration, 3.0f);
    EXPECT_LT(s().goStill->getComponent<eng::Sprite>()->color.a, 0.9f) << "fading out";
}

// The ground shakes from the jump into talk 2 until talk 3 ends, then the true ending follows.
TEST_F(Chapter5Scenes, LeavingTheBuildingShakesUntilTheLastTalk) {
    enter(29);
    ASSERT_TRUE(play({talks(1)}));
    EXPECT_FALSE(viewChild("ori"));
    ASSERT_TRUE(driver->waitForTalk());
    EXPECT_TRUE(s().bQuakeStatus);
    ASSERT_TRUE(play({talks(2)}));
    EXPECT_FALSE(s().bQuakeStatus);
    expectOutcome(29, {Outcome::Ending, 30, ""});
}

// A stage without its own music keeps the name recorded before; "no" is recorded and silent.
TEST_F(Chapter5Scenes, StagesWithoutMusicKeepTheNameRecordedBefore) {
    enter(22);
    app().strBGMName = "kowai";
    ASSERT_TRUE(driver->enter(5, 25));
    ASSERT_EQ(s().info().name, "Stg5_25");
    EXPECT_EQ(app().strBGMName, "kowai");
    ASSERT_TRUE(driver->enter(5, 27));
    ASSERT_EQ(s().info().name, "Stg5_27");
    EXPECT_EQ(app().strBGMName, "no");
    EXPECT_EQ(s().strBeforBGMName, "no");
}

}  // namespace
}  // namespace ch5play
