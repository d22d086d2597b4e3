// Chapter 1's story and question stages played to their routes out.
#include <algorithm>
#include <string>
#include <vector>

#include "chapters/chapter1/StoryStages.h"
#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "engine/ui/Label.h"
#include "stage/ItemManager.h"
#include "tests/play/Chapter1Play.h"
#include "tests/play/StagePlayer.h"

namespace {

using StoryPlay = Chapter1Play;

// Talk stages: entered, their talks tapped through in the order the script leads, and left
// for the next stage through the between-stages scene.
TEST_F(StoryPlay, TalkStagesPlayThroughToTheNextStage) {
    struct Case {
        int stage;
        const char* music;
        std::vector<int> talks;
    } cases[] = {
        {2, "normal", {1, 2}},         {4, "normal", {1}},       {5, "tansaku1", {1, 2, 3}},
        {7, "suiri2", {1, 2, 3, 4}},   {10, "normal", {1}},      {11, "no", {1, 2, 3, 4, 5}},
        {12, "normal", {1}},           {13, "normal", {1, 2, 3, 4}}, {16, "normal", {1, 2}},
        {22, "normal", {1, 2}},        {24, "suiri2", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage 1_" + std::to_string(c.stage));
        enterStage(c.stage);
        EXPECT_EQ(stg().info().name, "Stg1_" + std::to_string(c.stage));
        EXPECT_EQ(AppManager::instance()->strBGMName, c.music);
        playTalks(c.talks);
        expectResult(c.stage, c.stage + 1);
    }
}

}  // namespace

namespace {

// Question stages: each answer leads through its own talk to the same next stage.
TEST_F(StoryPlay, QuestionStagesLeadOnByEitherAnswer) {
    struct Case {
        int stage;
        std::vector<int> before;
        const char* label;
        std::vector<int> after;
    } cases[] = {
        {3, {1}, "Tell the teacher", {2, 4}},   {3, {1}, "Keep it quiet", {3, 4}},
        {21, {1, 2}, "Running away", {3}},      {21, {1, 2}, "Running to someone", {4}},
        {23, {1}, "He is alive", {2}},          {23, {1}, "He is dead", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stage 1_") + std::to_string(c.stage) + " " + c.label);
        enterStage(c.stage);
        playTalks(c.before);
        answer(c.label);
        playTalks(c.after);
        for (int other : {2, 3, 4})
            if (std::find(c.after.begin(), c.after.end(), other) == c.after.end() &&
                std::find(c.before.begin(), c.before.end(), other) == c.before.end()) {
                EXPECT_FALSE(talkSeen(other)) << other;
            }
        expectResult(c.stage, c.stage + 1);
    }
}

}  // namespace

namespace {

std::string flagsOf(int ones, int size) { return std::string(std::size_t(ones), '1') + std::string(std::size_t(size - ones), '0'); }

// Taps the running talk until it ends; the world time of the tap that ended it.
double endTalkAt(StageDriver& play, eng::test::TestWorld& w) {
    while (play.talking()) {
        play.tap(play.game()->goTap);  // runs the tap's frame
        if (!play.talking()) return w.time();
        w.runFrames(4);
    }
    return w.time();
}

TEST_F(StoryPlay, PrologueWaitsBehindTheNoticeThenOpensStageOneAtOnce) {
    prefs.setString("sStage1_Comp", flagsOf(0, 28));
    prefs.setString("sStage1_Lock_Open", flagsOf(1, 28));
    enterStage(0);
    EXPECT_EQ(stg().iNowBg, 50);
    ASSERT_TRUE(world().at("MiddleObj/Attention(Clone)"));
    // The notice swallows taps: the footer's Search cannot open under it.
    play->tap(play->game()->goSearchBtn);
    world().runSeconds(1);
    EXPECT_FALSE(stg().bSearchMenuOpen);
    EXPECT_FALSE(talkSeen(1));
    ASSERT_TRUE(reachTalk(1, 10));
    EXPECT_GE(world().time(), 9.0);
    EXPECT_FALSE(world().at("MiddleObj/Attention(Clone)"));
    EXPECT_EQ(AppManager::instance()->strBGMName, "kowai");
    auto rows = play->tapThroughTalk();
    ASSERT_GE(rows.size(), 4u);
    seen = play->talkRows().size();
    playTalks({2, 3, 4});
    ASSERT_TRUE(reachTalk(5));
    endTalkAt(*play, world());
    // The prologue's own writes land before the route's, while the game scene still runs.
    EXPECT_EQ(world().activeScene(), "Game");
    EXPECT_EQ(prefs.getString("sStage1_Comp", "")[0], '1');
    EXPECT_EQ(prefs.getString("sStage1_Lock_Open", "").substr(0, 2), "11");
    expectResult(0, 1);
}

TEST_F(StoryPlay, PrologueShowsTheHandOfTheStillBeforeRowThree) {
    prefs.setString("sStage1_Comp", flagsOf(0, 28));
    prefs.setString("sStage1_Lock_Open", flagsOf(1, 28));
    enterStage(0);
    ASSERT_TRUE(reachTalk(1, 10));
    for (int taps = 0; play->talkRows().back().rfind("talk 1 3:", 0) != 0; ++taps) {
        ASSERT_LT(taps, 60);
        EXPECT_FALSE(shown(stg().goStill, "te")) << play->talkRows().back();
        play->tap(play->game()->goTap);
        world().runFrames(5);
    }
    EXPECT_TRUE(shown(stg().goStill, "te"));
}

TEST_F(StoryPlay, SwordStandGainsItemNineAndClosingItsZoomOpensTalkTwo) {
    enterStage(8);
    playTalk(1);
    ASSERT_TRUE(play->runUntil([&] { return stg().bItem9Get; }, 2));
    EXPECT_FALSE(talkSeen(2));
    ASSERT_TRUE(tapIn(play->game()->goItemBack, "batu"));
    playTalk(2);
    expectResult(8, 9);
}

TEST_F(StoryPlay, CutsceneRunsOnItsOwnClock) {
    enterStage(14);
    EXPECT_EQ(AppManager::instance()->strBGMName, "no");
    playTalks({1, 2, 3, 4, 5});
    ASSERT_TRUE(reachTalk(6));
    const double t0 = endTalkAt(*play, world());
    auto* stage = dynamic_cast<Stg1_14*>(&stg());
    ASSERT_TRUE(stage);
    GameManager* gm = play->game();
    // 0 s: blocker and still, the hanging sound; no heartbeat yet.
    EXPECT_TRUE(gm->goAllNotActive->activeSelf());
    EXPECT_TRUE(stage->gokubituri);
    EXPECT_EQ(sounds("kubituri"), 1);
    EXPECT_EQ(sounds("heart"), 0);
    auto runTo = [&](double t) { while (world().time() < t0 + t - 1e-9) world().runFrames(1); };
    runTo(0.95);
    EXPECT_EQ(sounds("heart"), 0);
    runTo(1.02);
    EXPECT_EQ(sounds("heart"), 1);
    runTo(10.95);
    EXPECT_FALSE(talkSeen(7));
    EXPECT_TRUE(gm->goAllNotActive->activeSelf());
    runTo(11.02);
    EXPECT_TRUE(talkSeen(7));
    EXPECT_FALSE(gm->goAllNotActive->activeSelf());
    EXPECT_TRUE(stage->gokubituri);
    runTo(11.72);
    EXPECT_FALSE(stage->gokubituri);  // the still removed itself; the stage holds nothing of it
    EXPECT_FALSE(world().findByName("still_46(Clone)", true));
    playTalk(7);
    expectResult(14, 15);
}

TEST_F(StoryPlay, NightRoomKeepsTheLowFadeUntilTheJumpToTalkTwo) {
    enterStage(15);
    auto* stage = dynamic_cast<Stg1_15*>(&stg());
    ASSERT_TRUE(stage);
    EXPECT_TRUE(shownInView("1/naoya"));
    ASSERT_TRUE(reachTalk(1));
    for (int taps = 0; play->talkRows().back().rfind("talk 1 9:", 0) != 0; ++taps) {
        ASSERT_LT(taps, 100);
        EXPECT_FALSE(stage->goFadeOutDepthLow);
        play->tap(play->game()->goTap);
        world().runFrames(5);
    }
    EXPECT_TRUE(stage->goFadeOutDepthLow);
    play->tapThroughTalk();
    // Rows 9 on had the fade; the end row's jump removes it before talk 2.
    ASSERT_TRUE(reachTalk(2, 3));
    EXPECT_FALSE(stage->goFadeOutDepthLow);
    EXPECT_FALSE(world().findByName("FadeOutDepthLow(Clone)", true));
    play->tapThroughTalk();
    expectResult(15, 16);
}

// Person 7 joins the file in chapter 1 as the stall man Tiyo fetches; the file calls him by his
// name only once chapter 4 has named him.
TEST_F(StoryPlay, PersonSevenIsCaptionedAsTheStoryKnowsHim) {
    struct Case { int chapter, stage; const char* name; } cases[] = {
        {1, 18, "The stall man."}, {2, 0, "The stall man."}, {4, 23, "Taro."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        enterStage(c.chapter, c.stage);
        StagePlayer player(world());
        ASSERT_TRUE(player.play("idle file people pick:char7 pick:char7"));
        ItemManager* im = stg().GC_ItemManager.get();
        ASSERT_TRUE(im && im->goZmItem);
        eng::ObjRef caption = im->goZmItem->findChild("ZmItemLabel");
        ASSERT_TRUE(caption && caption->getComponent<eng::Label>());
        const std::string text = caption->getComponent<eng::Label>()->text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.name) << text;
        if (c.chapter < 4) {
            EXPECT_EQ(text.find("Taro"), std::string::npos) << text;
        }
    }
}

}  // namespace
