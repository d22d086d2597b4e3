// Chapter 3's story stages played through: each stage's talks in order to its route out, the
// few effects of their own, the music set-ups and the title picture of the chapter's end.
#include <string>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter3Play.h"

namespace {

struct Story {
    int stage;
    const char* steps;
    Ch3Outcome outcome;
};

void PrintTo(const Story& s, std::ostream* os) { *os << "stage 3_" << s.stage; }

const Story kStories[] = {
    {0, "talk:1 talk:2", {Ch3Outcome::Result, 1}},
    {1, "talk:1 talk:2 talk:3", {Ch3Outcome::Result, 2}},
    {2, "talk:1 talk:2", {Ch3Outcome::Result, 3}},
    {5, "talk:1", {Ch3Outcome::Result, 6}},
    {6, "talk:1 talk:2", {Ch3Outcome::Result, 7}},
    {8, "talk:1 zoomclose talk:2", {Ch3Outcome::Result, 9}},
    {9, "talk:1", {Ch3Outcome::Result, 10}},
    {10, "talk:1 talk:2 talk:3 talk:4", {Ch3Outcome::Result, 11}},
    {11, "talk:1 talk:2", {Ch3Outcome::Result, 12}},
    {14, "talk:1 talk:2", {Ch3Outcome::Result, 15}},
    {15, "talk:1", {Ch3Outcome::Result, 16}},
    {16, "talk:1 talk:2 talk:3 talk:4", {Ch3Outcome::Result, 17}},
    {17, "talk:1", {Ch3Outcome::Result, 18}},
    {25, "talk:1 talk:2 talk:3 talk:4", {Ch3Outcome::Panel}},
    {26, "talk:1", {Ch3Outcome::Result, 27}},
    {27, "talk:1 talk:2 talk:3", {Ch3Outcome::Result, 28}},
    {28, "talk:1", {Ch3Outcome::Result, 29}},
    {29, "talk:1 talk:2 talk:3 talk:4", {Ch3Outcome::Result, 30}},
    {30, "talk:1 talk:2", {Ch3Outcome::Result, 31}},
    {31, "talk:1", {Ch3Outcome::NextChapter}},
};

class Chapter3StoryPlay : public Chapter3Play, public ::testing::WithParamInterface<Story> {};

TEST_P(Chapter3StoryPlay, TalksInOrderThenTheRouteOut) {
    const Story& s = GetParam();
    StagePlayer& p = enter(s.stage);
    // No story stage offers Search or Move, before or after its talks.
    EXPECT_FALSE(stage().bSerchInPossible);
    ASSERT_TRUE(p.play(s.steps));
    EXPECT_FALSE(p.driver().stage() && p.driver().stage()->bSerchInPossible);
    expectOutcome(s.stage, s.outcome);
}

INSTANTIATE_TEST_SUITE_P(Stages, Chapter3StoryPlay, ::testing::ValuesIn(kStories),
                         [](const auto& info) { return "stage3_" + std::to_string(info.param.stage); });

bool tweenOn(StgBase& s, const char* child) {
    eng::ObjRef c = s.goBg ? s.goBg->findChild(child) : eng::ObjRef{};
    auto* t = c ? c->getComponent<eng::TweenAlpha>() : nullptr;
    return t && t->enabled();
}

bool childShown(StgBase& s, const char* child) {
    eng::ObjRef c = s.goBg ? s.goBg->findChild(child) : eng::ObjRef{};
    return c && c->activeSelf();
}

// The man in the street is gone before row 11; the compact he dropped is gained at the end of
// talk 1, and closing its zoom opens talk 2.
TEST_F(Chapter3Play, TheManLeavesAndHisCompactOpensTheLastTalk) {
    StagePlayer& p = enter(8);
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_TRUE(childShown(stage(), "otoko"));
    ASSERT_TRUE(p.play("row:1.10"));
    EXPECT_TRUE(childShown(stage(), "otoko"));
    ASSERT_TRUE(p.play("row:1.11"));
    EXPECT_FALSE(childShown(stage(), "otoko"));
    ASSERT_TRUE(p.play("talk:1"));
    ASSERT_TRUE(p.driver().runUntil([&] { return shown("GameUI/ItemBack/batu"); }, 5));
    EXPECT_TRUE(p.talksShown() == std::vector<int>{1}) << "talk 2 waits for the zoom to close";
    ASSERT_TRUE(p.play("zoomclose talk:2"));
    expectOutcome(8, {Ch3Outcome::Result, 9});
}

// The pair by the temple fades from the end of talk 3.
TEST_F(Chapter3Play, TemplePairFadesAfterTalkThree) {
    StagePlayer& p = enter(10);
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_TRUE(childShown(stage(), "bg_sensouji_hutari"));
    ASSERT_TRUE(p.play("talk:1 talk:2"));
    EXPECT_FALSE(tweenOn(stage(), "bg_sensouji_hutari"));
    ASSERT_TRUE(p.play("talk:3"));
    EXPECT_TRUE(tweenOn(stage(), "bg_sensouji_hutari"));
}

// The painter stands at the start and has gone from row 6 of talk 1.
TEST_F(Chapter3Play, ThePainterWalksOffAtRowSix) {
    StagePlayer& p = enter(11);
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_TRUE(childShown(stage(), "kusama"));
    ASSERT_TRUE(p.play("row:1.5"));
    EXPECT_TRUE(childShown(stage(), "kusama"));
    ASSERT_TRUE(p.play("row:1.6"));
    EXPECT_FALSE(childShown(stage(), "kusama"));
}

// Between the two talks of the night room taps reach nothing for two seconds.
TEST_F(Chapter3Play, TheNightPauseSwallowsTaps) {
    StagePlayer& p = enter(2);
    ASSERT_TRUE(p.play("talk:1"));
    GameManager& gm = *p.driver().game();
    EXPECT_TRUE(gm.goAllNotActive->activeInHierarchy());
    EXPECT_FALSE(p.driver().tap(gm.goTap) && p.driver().talking());
    p.driver().runUntil([] { return false; }, 1.5);
    EXPECT_EQ(p.talksShown(), std::vector<int>{1});
    ASSERT_TRUE(p.play("talk:2"));
    expectOutcome(2, {Ch3Outcome::Result, 3});
}

// The hall goes black from row 1 of talk 3 over six seconds and the veil lifts as talk 4 opens.
TEST_F(Chapter3Play, BlackVeilOfTheDarkHall) {
    StagePlayer& p = enter(16);
    ASSERT_TRUE(p.play("talk:1 talk:2"));
    EXPECT_FALSE(world().at("MiddleObj/BlackFadeOut(Clone)"));
    ASSERT_TRUE(p.play("row:3.1"));
    eng::ObjRef veil = world().at("MiddleObj/BlackFadeOut(Clone)");
    ASSERT_TRUE(veil);
    EXPECT_FLOAT_EQ(veil->getComponent<eng::TweenAlpha>()->duration, 6.0f);
    EXPECT_EQ(veil->getComponent<eng::Sprite>()->depth, 67);
    EXPECT_EQ(veil->localPosition.y, 555.0f);
    ASSERT_TRUE(p.play("talk:3"));
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_FALSE(world().at("MiddleObj/BlackFadeOut(Clone)"));
}

// The bad ending: view 3 is at night only once talk 2 has ended (the move at its end already
// builds it dark); the red veil falls at row 11 of talk 4; panel 05 closes the stage.
TEST_F(Chapter3Play, BadEndingNightAndRedVeil) {
    StagePlayer& p = enter(25);
    ASSERT_TRUE(p.play("talk:1 talk:2"));
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_EQ(stage().iNowBg, 3);
    auto* room = stage().goBg->findChild("1")->getComponent<eng::Sprite>();
    EXPECT_EQ(room->color, eng::Color::from8(140, 140, 210, 255));
    ASSERT_TRUE(p.play("talk:3 row:4.10"));
    EXPECT_FALSE(world().at("MiddleObj/RedFadeOut(Clone)"));
    ASSERT_TRUE(p.play("row:4.11"));
    eng::ObjRef veil = world().at("MiddleObj/RedFadeOut(Clone)");
    ASSERT_TRUE(veil);
    EXPECT_FLOAT_EQ(veil->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    EXPECT_EQ(veil->getComponent<eng::Sprite>()->depth, 70);
    ASSERT_TRUE(p.play("talk:4"));
    expectOutcome(25, {Ch3Outcome::Panel});
}

// The crowded hall plays its crowd once over its music; stage 28 sets up no music of its own.
TEST_F(Chapter3Play, TheHallAddsItsCrowd) {
    enter(15);
    EXPECT_EQ(AppManager::instance()->strBGMName, "tansaku1");
    EXPECT_TRUE(AudioManager::instance()->isPlaySound("gaya"));
}

TEST_F(Chapter3Play, TheQuietStageKeepsTheMusicNames) {
    arrange(28);
    auto& w = startGame();
    player = std::make_unique<StagePlayer>(w);
    AppManager::instance()->strBGMName = "kanashi";
    ASSERT_TRUE(player->enter(3, 28));
    EXPECT_EQ(AppManager::instance()->strBGMName, "kanashi");
    EXPECT_EQ(stage().strBeforBGMName, "");
}

// The title picture moves to 4 at the chapter's end and never back; the value is saved.
struct TitleCase {
    int before;  // -1: nothing stored
    int after;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.before << " -> " << c.after; }
class Chapter3TitlePicture : public Chapter3Play, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Chapter3TitlePicture, OnlyMovesForward) {
    arrange(31);
    if (GetParam().before >= 0) prefs.setInt("iTitleImgType", GetParam().before);
    StagePlayer& p = enter(31);
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_EQ(prefs.getInt("iTitleImgType", -1), GetParam().after);
    expectOutcome(31, {Ch3Outcome::NextChapter});
}

INSTANTIATE_TEST_SUITE_P(Values, Chapter3TitlePicture,
                         ::testing::Values(TitleCase{-1, 4}, TitleCase{0, 4}, TitleCase{3, 4}, TitleCase{5, 5},
                                           TitleCase{6, 6}));

// The chapter's end goes on through the between-stages scene, a ticket spent, to chapter 4's
// title card.
TEST_F(Chapter3Play, ChapterEndLeadsToChapterFoursTitleCard) {
    arrange(31);
    prefs.setInt("iNowTicketNo", 5);
    prefs.setInt("iLogInBonusShow", 1);
    prefs.setInt("iFirstKidou", 1);
    network.setReachable(true);
    StagePlayer& p = enter(31);
    ASSERT_TRUE(p.play("talk:1"));
    StageDriver& d = p.driver();
    ASSERT_TRUE(d.waitForScene("LoadForGame", 15));
    ASSERT_TRUE(d.acceptNextStage());
    ASSERT_TRUE(d.waitForScene("StartStage", 10));
    EXPECT_EQ(AppManager::instance()->iChallengeChapter, 4);
    EXPECT_EQ(AppManager::instance()->iChallengeStgNum, 0);
    EXPECT_GE(prefs.getInt("iTitleImgType", 0), 4);
}

}  // namespace
