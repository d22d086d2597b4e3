// Chapter 2's story stages played through: each stage's talks in order to its route out, the
// few effects of their own, the music forms and the title picture of the chapter's end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter2Play.h"

namespace {

using namespace ch2play;

struct Story {
    int stage;
    const char* steps;
    Outcome outcome;
};

void PrintTo(const Story& s, std::ostream* os) { *os << "stage 2_" << s.stage; }

const Story kStories[] = {
    {5, "talk:1", {Outcome::Result, 7}},
    {6, "talk:1", {Outcome::Panel, 0, "02"}},
    {7, "talk:1 talk:2", {Outcome::Result, 8}},
    {9, "talk:1 talk:2", {Outcome::Result, 10}},
    {10, "talk:1", {Outcome::Result, 11}},
    {12, "talk:1 talk:2 talk:3", {Outcome::Result, 13}},
    {14, "talk:1 talk:2 talk:3", {Outcome::Result, 15}},
    {15, "talk:1", {Outcome::Result, 16}},
    {16, "talk:1", {Outcome::Result, 17}},
    {18, "talk:1 talk:2", {Outcome::Result, 19}},
    {19, "talk:1 talk:2 talk:3 talk:4", {Outcome::Result, 20}},
    {20, "talk:1", {Outcome::Result, 21}},
    {31, "talk:1 talk:2", {Outcome::Panel, 0, "03"}},
    {32, "talk:1 talk:2", {Outcome::Panel, 0, "04"}},
    {33, "talk:1", {Outcome::Result, 34}},
    {34, "talk:1", {Outcome::NextChapter}},
};

class Chapter2StoryPlay : public Chapter2Play, public ::testing::WithParamInterface<Story> {};

TEST_P(Chapter2StoryPlay, TalksInOrderThenTheRouteOut) {
    const Story& s = GetParam();
    StagePlayer& p = enter(s.stage);
    ASSERT_TRUE(p.play(s.steps));
    expectOutcome(s.stage, s.outcome);
    // No story stage offers Search or Move.
    EXPECT_FALSE(p.driver().stage() && p.driver().stage()->bSerchInPossible);
}

INSTANTIATE_TEST_SUITE_P(Stages, Chapter2StoryPlay, ::testing::ValuesIn(kStories),
                         [](const auto& info) { return "stage2_" + std::to_string(info.param.stage); });

bool tweenOn(eng::test::TestWorld& w, StgBase& s, const char* child) {
    eng::ObjRef c = s.goBg ? s.goBg->findChild(child) : eng::ObjRef{};
    auto* t = c ? c->getComponent<eng::TweenAlpha>() : nullptr;
    (void)w;
    return t && t->enabled();
}

// The deal at the shrine: the two men fade at row 12 of talk 1, the mother and child appear
// as the jump opens talk 2 and fade at its row 9.
TEST_F(Chapter2Play, ShrineFiguresAppearAndFadeOnTheirRows) {
    StagePlayer& p = enter(9);
    StgBase& s = *p.driver().stage();
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_TRUE(s.goBg->findChild("torihiki")->activeSelf());
    EXPECT_FALSE(s.goBg->findChild("oyako")->activeSelf());
    EXPECT_FALSE(tweenOn(world(), s, "torihiki"));
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_TRUE(tweenOn(world(), s, "torihiki"));
    ASSERT_TRUE(p.driver().waitForTalk(3));
    EXPECT_TRUE(s.goBg->findChild("oyako")->activeSelf());
    EXPECT_FALSE(tweenOn(world(), s, "oyako"));
    ASSERT_TRUE(p.play("talk:2"));
    EXPECT_TRUE(tweenOn(world(), s, "oyako"));
}

// The confession: the senior leaves at row 27 and the talk's end finds him gone.
TEST_F(Chapter2Play, SeniorLeavesBeforeTheLastRows) {
    StagePlayer& p = enter(15);
    StgBase& s = *p.driver().stage();
    ASSERT_TRUE(p.driver().waitForTalk());
    EXPECT_TRUE(s.goBg->findChild("bg_senpai")->activeSelf());
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_FALSE(s.goBg->findChild("bg_senpai")->activeSelf());
    expectOutcome(15, {Outcome::Result, 16});
}

// The wrong stairs: the red veil falls before row 24, three seconds long, over the middle layer.
TEST_F(Chapter2Play, RedVeilOfTheBadEnding) {
    StagePlayer& p = enter(6);
    ASSERT_TRUE(p.play("row:1.23"));
    EXPECT_FALSE(world().at("MiddleObj/RedFadeOut(Clone)"));
    ASSERT_TRUE(p.play("row:1.24"));
    eng::ObjRef veil = world().at("MiddleObj/RedFadeOut(Clone)");
    ASSERT_TRUE(veil);
    EXPECT_FLOAT_EQ(veil->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    EXPECT_EQ(veil->localPosition.y, 555.0f);
}

// The title picture moves to 3 at the chapter's end and never back; the value is saved.
struct TitleCase {
    int before;  // -1: nothing stored
    int after;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.before << " -> " << c.after; }
class Chapter2TitlePicture : public Chapter2Play, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Chapter2TitlePicture, OnlyMovesForward) {
    arrange(34);
    if (GetParam().before >= 0) prefs.setInt("iTitleImgType", GetParam().before);
    StagePlayer& p = enter(34);
    ASSERT_TRUE(p.play("talk:1"));
    expectOutcome(34, {Outcome::NextChapter});
    EXPECT_EQ(prefs.getInt("iTitleImgType", -1), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Values, Chapter2TitlePicture,
                         ::testing::Values(TitleCase{-1, 3}, TitleCase{2, 3}, TitleCase{3, 3}, TitleCase{4, 4}));

// The chapter's end goes on through the between-stages scene, a ticket spent, to chapter 3's
// title card.
TEST_F(Chapter2Play, ChapterEndLeadsToChapterThreesTitleCard) {
    arrange(34);
    prefs.setInt("iNowTicketNo", 5);
    prefs.setInt("iLogInBonusShow", 1);
    prefs.setInt("iFirstKidou", 1);
    network.setReachable(true);
    StagePlayer& p = enter(34);
    ASSERT_TRUE(p.play("talk:1"));
    StageDriver& d = p.driver();
    ASSERT_TRUE(d.waitForScene("LoadForGame", 15));
    ASSERT_TRUE(d.acceptNextStage());
    ASSERT_TRUE(d.waitForScene("StartStage", 10));
    EXPECT_EQ(AppManager::instance()->iChallengeChapter, 3);
    EXPECT_EQ(AppManager::instance()->iChallengeStgNum, 0);
    EXPECT_GE(prefs.getInt("iTitleImgType", 0), 3);
}

// Music forms: a stage that keeps the running music stays silent after "no" and starts its
// own without any; the morning stage sets up none and keeps the names it found.
struct MusicCase {
    int stage;
    const char* before;
    const char* after;
};
void PrintTo(const MusicCase& c, std::ostream* os) { *os << "2_" << c.stage << " after \"" << c.before << "\""; }
class Chapter2KeptMusic : public Chapter2Play, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(Chapter2KeptMusic, NamesAfterTheStart) {
    const MusicCase& c = GetParam();
    arrange(c.stage);
    auto& w = startGame();
    player = std::make_unique<StagePlayer>(w);
    AppManager::instance()->strBGMName = c.before;
    ASSERT_TRUE(player->enter(2, c.stage));
    EXPECT_EQ(AppManager::instance()->strBGMName, c.after);
    // A stage without music set-up of its own leaves its own record of the music empty.
    EXPECT_EQ(player->driver().stage()->strBeforBGMName, c.stage == 7 ? "" : c.after);
}

INSTANTIATE_TEST_SUITE_P(Values, Chapter2KeptMusic,
                         ::testing::Values(MusicCase{9, "no", "no"}, MusicCase{9, "", "normal"},
                                           MusicCase{15, "", "kanashi"}, MusicCase{10, "tansaku2", "tansaku2"},
                                           MusicCase{7, "kowai", "kowai"}));

}  // namespace
