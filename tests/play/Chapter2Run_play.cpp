// Chapter 2's interrogation run played through: the seven stages in a row with the gauge
// carried from each to the next, wrong presentations and answers costing what the scripts
// say, "good" giving a drop back, the contradiction pointing of stage 26, and every way the
// run is lost (an empty gauge in any stage, the losing answer of stage 29).
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter2Play.h"
#include "tests/support/PackCopy.h"

namespace {

using namespace ch2play;

std::string key(int stage) { return "fJINMON_2_" + std::to_string(stage); }

class Chapter2RunPlay : public Chapter2Play {
protected:
    // Enters the next stage of the run as the between-stages scene does after a result.
    StagePlayer& next(int stage) {
        EXPECT_TRUE(player->enter(2, stage)) << "stage 2_" << stage;
        return *player;
    }
    void expectGauges(float shown, float logic) {
        EXPECT_NEAR(shownGauge(), shown, 0.001);
        EXPECT_NEAR(logicGauge(), logic, 0.001);
    }
};

// The whole run on its right paths, with a wrong step in most stages; each stage starts with
// the gauge the one before it saved.
TEST_F(Chapter2RunPlay, SevenStagesWithTheGaugeCarried) {
    StagePlayer& p = enter(24);
    expectGauges(1.0f, 1.0f);
    // 24: talk 1 reserves 0.2; the wrong entry makes it real and reserves 0.2 more.
    ASSERT_TRUE(p.play("talk:1"));
    expectGauges(0.8f, 1.0f);
    ASSERT_TRUE(p.play("pick:item9 figure talk:2"));
    EXPECT_TRUE(world().at("MiddleObj/Miss(Clone)"));
    expectGauges(0.6f, 0.8f);
    ASSERT_TRUE(p.play("pick:item24 figure talk:3"));
    expectOutcome(24, {Outcome::Result, 25});
    EXPECT_NEAR(prefs.getFloat(key(24)), 0.8f, 0.001);  // the right entry's "good" gave 0.2 back

    // 25: Daiki only stands; the file is opened from the footer.
    next(25);
    expectGauges(0.8f, 0.8f);
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_FALSE(p.driver().stage()->bFileMenuOpen);
    ASSERT_TRUE(p.play("file pick:item24 figure talk:3 answer:You_went_up_to_the_room_that_night talk:4"));
    expectOutcome(25, {Outcome::Result, 26});
    EXPECT_NEAR(prefs.getFloat(key(25)), 0.8f, 0.001);

    // 26: the photograph, a wrong mark (a miss), then the right one.
    next(26);
    ASSERT_TRUE(p.play("talk:1 pick:item22 figure talk:3"));
    expectGauges(0.65f, 0.8f);  // talk 3's "good" gave 0.1 back and its 0.15 is the stake
    ASSERT_TRUE(p.play("mark:Wrong1 select talk:4"));
    expectGauges(0.5f, 0.65f);
    ASSERT_TRUE(p.play("mark:True select talk:5"));
    expectOutcome(26, {Outcome::Result, 27});
    EXPECT_NEAR(prefs.getFloat(key(26)), 0.65f, 0.001);

    // 27: the right entry, a wrong answer, the right answer.
    next(27);
    expectGauges(0.65f, 0.65f);
    ASSERT_TRUE(p.play("talk:1 pick:item9 figure talk:3 answer:You_opened_it_to_let_the_smoke_out talk:4"));
    expectGauges(0.45f, 0.55f);
    ASSERT_TRUE(p.play("answer:Someone_climbed_out_that_way talk:6"));
    expectOutcome(27, {Outcome::Result, 28});
    EXPECT_NEAR(prefs.getFloat(key(27)), 0.55f, 0.001);

    // 28: a wrong answer, answer 4 costs nothing, a presentation, the right answer.
    next(28);
    ASSERT_TRUE(p.play("talk:1 answer:You_were_at_the_shrine talk:4"));
    expectGauges(0.35f, 0.45f);
    ASSERT_TRUE(p.play("answer:You_were_at_home talk:2"));
    expectGauges(0.35f, 0.45f);
    ASSERT_TRUE(p.play("pick:item24 figure talk:3 answer:You_were_in_the_archive talk:5"));
    expectOutcome(28, {Outcome::Result, 29});
    EXPECT_NEAR(prefs.getFloat(key(28)), 0.35f, 0.001);

    // 29: nobody stands; the right answer leads on.
    next(29);
    EXPECT_FALSE(p.driver().game()->goFullBody->activeSelf());
    ASSERT_TRUE(p.play("talk:1 answer:He_was_there,_locked_in_the_store_room talk:3"));
    expectOutcome(29, {Outcome::Result, 30});

    // 30: either item is right; the run leads past the two bad endings to stage 33.
    next(30);
    expectGauges(0.35f, 0.35f);
    ASSERT_TRUE(p.play("talk:1 pick:item22 figure talk:3"));
    expectOutcome(30, {Outcome::Result, 33});
    EXPECT_NEAR(prefs.getFloat(key(30)), 0.35f, 0.001);
}

// An empty gauge anywhere in the run: the ending stage 32 at once, its panel 04; the run's
// saved gauges up to the stage lost are full again and the stage is not marked cleared.
struct Loss {
    int stage;
    float saved;  // the gauge the stage before left (0: nothing saved)
    const char* steps;
};
void PrintTo(const Loss& l, std::ostream* os) { *os << "stage 2_" << l.stage; }

const Loss kLosses[] = {
    {24, 0, "talk:1 pick:item9 figure talk:2 pick:item9 figure talk:2 pick:item9 figure talk:2 "
            "pick:item9 figure talk:2 pick:item9 figure talk:2"},
    {25, 0.1f, "talk:1 file pick:item9 figure talk:2 pick:item9 figure talk:2"},
    {26, 0.1f, "talk:1 pick:item9 figure talk:2"},
    {27, 0.1f, "talk:1 pick:item24 figure talk:2"},
    {28, 0.1f, "talk:1 answer:You_were_at_the_shrine talk:4"},
    {30, 0.1f, "talk:1 pick:item9 figure talk:2"},
};

class Chapter2RunLoss : public Chapter2RunPlay, public ::testing::WithParamInterface<Loss> {};

TEST_P(Chapter2RunLoss, EmptyGaugeEndsOnPanel04) {
    const Loss& l = GetParam();
    arrange(l.stage);
    for (int s = 24; s < l.stage; ++s) prefs.setFloat(key(s), 0.5f);
    if (l.saved > 0) prefs.setFloat(key(l.stage - 1), l.saved);
    StagePlayer& p = enter(l.stage);
    ASSERT_TRUE(p.play(l.steps));
    expectOutcome(l.stage, {Outcome::Ending, 32});
    EXPECT_EQ(prefs.getString("sStage2_Comp")[std::size_t(l.stage)], '0');
    for (int s = 24; s <= l.stage; ++s) EXPECT_FLOAT_EQ(prefs.getFloat(key(s)), 1.0f) << s;
    ASSERT_TRUE(p.play("talk:1 talk:2"));
    expectOutcome(32, {Outcome::Panel, 0, "04"});
}

INSTANTIATE_TEST_SUITE_P(Stages, Chapter2RunLoss, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return "stage2_" + std::to_string(info.param.stage); });

// Stage 29's losing answer: ending stage 31 and its panel 03; stages 24 to 29 refilled.
// Stage 30 after a wrong entry: "Show him something else" costs nothing and opens the file on
// the items tab with no way out but presenting, each time it is chosen; the right item then
// ends the run.
TEST_F(Chapter2RunPlay, ShowHimSomethingElseLetsThePlayerPresentAgain) {
    StagePlayer& p = enter(30);
    ASSERT_TRUE(p.play("talk:1"));
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(p.play("pick:item9 figure talk:2")) << "round " << round;
        const float shownBefore = shownGauge(), logicBefore = logicGauge();
        ASSERT_TRUE(p.play("answer:Show_him_something_else talk:4"));
        StageDriver& d = p.driver();
        ASSERT_TRUE(d.runUntil([&] { return d.stage()->bFileMenuOpen && shown("GameUI/FileMenu/fileBar/item/on"); }, 3))
            << "round " << round << ": the file did not open for presenting";
        EXPECT_FALSE(shown("GameUI/FileMenu/reset")) << "round " << round;
        expectGauges(shownBefore, logicBefore);
    }
    ASSERT_TRUE(p.play("pick:item24 figure talk:3"));
    expectOutcome(30, {Outcome::Result, 33});
}

TEST_F(Chapter2RunPlay, LosingAnswerOfTheLastStand) {
    arrange(29);
    for (int s = 24; s < 29; ++s) prefs.setFloat(key(s), 0.4f);
    StagePlayer& p = enter(29);
    ASSERT_TRUE(p.play("talk:1 answer:Perhaps_you_are_right talk:2"));
    expectOutcome(29, {Outcome::Ending, 31});
    for (int s = 24; s <= 29; ++s) EXPECT_FLOAT_EQ(prefs.getFloat(key(s)), 1.0f) << s;
    ASSERT_TRUE(p.play("talk:1 talk:2"));
    expectOutcome(31, {Outcome::Panel, 0, "03"});
}

// A run lost at an exit talk's own end (its gauge change makes the pending drop real and
// empties the gauge): the bad end wins over the exit, and the stage is not recorded as cleared.
TEST_F(Chapter2RunPlay, LossAtTheExitTalkIsNoClear) {
    PackCopy pack(dataDir / "resources");
    pack.setEndCell("stg2_29", 1, 7, "0.2");  // the question's stake
    pack.setEndCell("stg2_29", 3, 7, "0.1");  // the exit talk settles it
    arrange(29);
    prefs.setFloat(key(28), 0.2f);
    StagePlayer& p = enter(29, pack.root());
    ASSERT_TRUE(p.play("talk:1 answer:He_was_there,_locked_in_the_store_room talk:3"));
    expectOutcome(29, {Outcome::Ending, 32});
    EXPECT_EQ(prefs.getString("sStage2_Comp")[29], '0');
    EXPECT_EQ(prefs.getString("sStage2_Lock_Open")[30], '0');
    const auto loads = sceneLoads();
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "scene LoadForGame"), 0);
}

// Pointing: a placed mark stays until "SelectAgain"; the lower half takes no mark; the right
// spot after wrong ones still wins; a wrong confirmation brings the panel back, unmarked.
TEST_F(Chapter2RunPlay, PointingMarksAndConfirms) {
    StagePlayer& p = enter(26);
    ASSERT_TRUE(p.play("talk:1 pick:item22 figure talk:3"));
    const std::string panel = "BottomObj/WrongModePoint1(Clone)/";
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(panel + "text"); }, 2));
    EXPECT_FALSE(p.driver().game()->goFooter->activeSelf());
    for (const char* part : {"Circle", "Select", "SelectAgain"}) EXPECT_FALSE(shown(panel + part)) << part;

    // The lower half of the world: no mark, no buttons, on a spot or elsewhere on the picture.
    ASSERT_TRUE(p.play("mark:Wrong2 press:150,-200"));
    EXPECT_FALSE(shown(panel + "Circle"));
    EXPECT_FALSE(shown(panel + "Select"));

    // Elsewhere on the picture is wrong, and the mark sits where the finger touched.
    ASSERT_TRUE(p.play("press:30,250"));
    ASSERT_TRUE(shown(panel + "Circle"));
    EXPECT_NEAR(world().at(panel + "Circle")->worldPosition().x, 30, 0.5);
    EXPECT_NEAR(world().at(panel + "Circle")->worldPosition().y, 250, 0.5);
    EXPECT_FALSE(p.driver().stage()->bTriggerPoint);
    ASSERT_TRUE(p.play("again"));

    // A wrong mark, then a tap on the right spot: the mark stays where it was, still wrong.
    ASSERT_TRUE(p.play("mark:Wrong1"));
    ASSERT_TRUE(shown(panel + "Circle"));
    const eng::Vec3 wrongAt = world().at(panel + "Wrong1")->worldPosition();
    EXPECT_NEAR(world().at(panel + "Circle")->worldPosition().x, wrongAt.x, 0.5);
    EXPECT_NEAR(world().at(panel + "Circle")->worldPosition().y, wrongAt.y, 0.5);
    ASSERT_TRUE(p.play("mark:True"));
    EXPECT_FALSE(p.driver().stage()->bTriggerPoint);
    ASSERT_TRUE(p.play("select"));
    EXPECT_TRUE(p.driver().game()->goFooter->activeSelf());
    EXPECT_FALSE(world().at(panel + "text"));
    ASSERT_TRUE(p.play("talk:4"));

    // Back at the end of talk 4: caption, no mark.
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(panel + "text"); }, 2));
    EXPECT_FALSE(shown(panel + "Circle"));
    EXPECT_FALSE(p.driver().game()->goFooter->activeSelf());

    // The right mark, then a wrong tap: nothing changes; choose again frees the choice.
    ASSERT_TRUE(p.play("mark:True mark:Wrong1"));
    EXPECT_TRUE(p.driver().stage()->bTriggerPoint);
    ASSERT_TRUE(p.play("again"));
    EXPECT_FALSE(shown(panel + "Circle"));
    EXPECT_FALSE(p.driver().stage()->bTriggerPoint);
    ASSERT_TRUE(p.play("mark:True select"));
    EXPECT_TRUE(p.driver().stage()->bQuestionAns);
    EXPECT_FALSE(p.driver().stage()->bWrongModeQuestion);
    ASSERT_TRUE(p.play("talk:5"));
    expectOutcome(26, {Outcome::Result, 27});
}

}  // namespace
