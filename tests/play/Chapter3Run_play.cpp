// Chapter 3's question stage and interrogation run played through: wrong and right answers,
// entries presented to the suspect, '%' naming the person shown, the pointing panel of the
// hand mirror, the gauge carried from stage to stage, and both ways a run is lost.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenRotation.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter3Play.h"

namespace {

const Ch3Route kRunRoutes[] = {
    {"3_4 a wrong answer asked again, then the right one", 4,
     "talk:1 answer:She_was_at_home talk:2 answer:She_was_at_the_festival talk:3", 5},
    {"3_18 both wrong answers, the right one, a wrong entry, the ticket", 18,
     "talk:1 answer:At_home talk:2 answer:At_the_station talk:3 answer:At_the_festival_hall talk:4 "
     "pick:item9 figure talk:5 pick:item25 figure talk:6",
     19},
    {"3_18 straight through", 18, "talk:1 answer:At_the_festival_hall talk:4 pick:item25 figure talk:6", 19},
    {"3_19 every reaction of both phases", 19,
     "talk:1 people pick:char3 figure talk:2 people pick:char5 figure talk:3 people pick:char3 figure talk:4 "
     "people pick:char6 figure talk:9 people pick:char9 figure talk:5 people pick:char2 figure talk:6 talk:7 talk:8",
     20},
    {"3_19 straight through", 19, "talk:1 people pick:char5 figure talk:3 people pick:char2 figure talk:6 talk:7 talk:8", 20},
    {"3_20 her new story", 20, "talk:1", 21},
    {"3_21 the wrong time, before nine, a wrong entry, the receipt", 21,
     "talk:1 answer:At_nine talk:2 answer:Before_nine talk:3 pick:item9 figure talk:4 pick:item28 figure talk:7", 22},
    {"3_21 after ten, a wrong entry, the receipt", 21,
     "talk:1 answer:After_ten talk:5 pick:item9 figure talk:6 pick:item28 figure talk:7", 22},
    {"3_22 a wrong entry, then the compact", 22, "talk:1 pick:item9 figure talk:2 pick:item10 figure talk:3", 23},
    {"3_23 both questions with a wrong answer", 23,
     "talk:1 answer:She_wanted_it_back talk:2 talk:3 answer:It_was_broken talk:4 talk:3 answer:It_was_whole talk:5", 24},
    {"3_23 the other answer to the first question", 23, "talk:1 answer:She_never_had_it talk:3 answer:It_was_whole talk:5", 24},
    {"3_24 both wrong answers, a wrong mark, the right mark", 24,
     "talk:1 answer:She_dropped_it talk:3 answer:Someone_else_broke_it talk:2 answer:She_hid_something_in_it talk:4 "
     "mark:img select talk:5 detail mark:img/Trigger select talk:6 talk:7",
     26},
    {"3_24 a mark taken back, the view toggled, the right mark", 24,
     "talk:1 answer:She_hid_something_in_it talk:4 detail mark:img again detail detail mark:img/Trigger select talk:6 talk:7",
     26},
};

class Chapter3RunPlay : public Chapter3Play, public ::testing::WithParamInterface<Ch3Route> {};

TEST_P(Chapter3RunPlay, LeadsOn) {
    const Ch3Route& r = GetParam();
    playToResult(r);
    // Every exit of the run and of stage 4 saves the gauge for the next stage.
    EXPECT_TRUE(prefs.hasKey("fJINMON_3_" + std::to_string(r.stage)));
}

INSTANTIATE_TEST_SUITE_P(Routes, Chapter3RunPlay, ::testing::ValuesIn(kRunRoutes),
                         [](const auto& info) { return "route" + std::to_string(info.index); });

// Plays `wrong` (steps ending in a tap that opens a costly talk) until the stage leaves or
// the talk opened is `until`.
void loseBy(StagePlayer& p, const std::string& wrong, int until, const std::function<bool()>& gone) {
    for (int i = 0; i < 12 && !gone(); ++i) {
        if (!p.talksShown().empty() && p.talksShown().back() == until) return;
        const std::size_t seen = p.talksShown().size();
        ASSERT_TRUE(p.play(wrong));
        ASSERT_TRUE(p.driver().runUntil([&] { return p.talksShown().size() > seen; }, 5));
        ASSERT_TRUE(p.play("talk:" + std::to_string(p.talksShown().back())));
        p.driver().runUntil(gone, 2);
    }
}

// Stage 4: wrong answers cost until the gauge is empty, which plays the losing talk; its end
// is game over with stage 4's gauge refilled.
TEST_F(Chapter3Play, QuestionStageLostToGameOver) {
    StagePlayer& p = enter(4);
    EXPECT_FALSE(p.driver().game()->goHintBtn->activeInHierarchy());
    ASSERT_TRUE(p.play("talk:1"));
    loseBy(p, "answer:She_was_at_home", 4, [] { return false; });
    ASSERT_EQ(p.talksShown().back(), 4);
    ASSERT_TRUE(p.play("talk:4"));
    expectOutcome(4, {Ch3Outcome::GameOver});
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_3_4", 0), 1.0f);
}

// Losing the run in stage 22 refills the saved gauges of stages 18 to 22 and enters the bad
// ending, stage 25, without a ticket.
TEST_F(Chapter3Play, RunLostInStage22EndsBadly) {
    arrange(22);
    for (int s = 18; s <= 21; ++s) prefs.setFloat("fJINMON_3_" + std::to_string(s), 0.4f);
    StagePlayer& p = enter(22);
    ASSERT_TRUE(p.play("talk:1"));
    loseBy(p, "pick:item9 figure", 0, [&] {
        StgBase* s = p.driver().stage();
        return !s || s->bLeaving;
    });
    expectOutcome(22, {Ch3Outcome::Ending, 25});
    for (int s = 18; s <= 22; ++s) EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_3_" + std::to_string(s), 0), 1.0f) << s;
}

// The gauge stage 18 saved is where stage 19 starts.
TEST_F(Chapter3Play, TheGaugeIsCarriedIntoTheNextStage) {
    arrange(19);
    prefs.setFloat("fJINMON_3_18", 0.4f);
    enter(19);
    EXPECT_NEAR(shownGauge(), 0.4f, 0.01f);
    EXPECT_NEAR(logicGauge(), 0.4f, 0.01f);
}

// In stage 19's second phase a wrong person opens the reaction that names them, and clears
// what a right answer had earned.
TEST_F(Chapter3Play, WrongPersonIsNamedInTheReaction) {
    StagePlayer& p = enter(19);
    ASSERT_TRUE(p.play("talk:1 people pick:char5 figure talk:3 people pick:char3 figure row:4.0"));
    GameManager& gm = *p.driver().game();
    EXPECT_EQ(gm.strChoiceName, "Daiki Hoshino");
    EXPECT_TRUE(p.driver().runUntil(
        [&] { return gm.uilFullLabel->text.find("Daiki Hoshino was not there") != std::string::npos; }, 5))
        << gm.uilFullLabel->text;
    EXPECT_FALSE(stage().bQuestionAns);
    // "char5" is wrong now that the figure carries the second phase.
    ASSERT_TRUE(p.play("talk:4 people pick:char5 figure row:4.0"));
    EXPECT_EQ(p.driver().game()->strChoiceName, "Naoya");
}

// The hand mirror: the trigger area shows only in the detail view; a mark hides the view
// button until it is taken back; a wrong mark in the detail view leaves the next panel plain
// while the stage still counts the detail view as last shown.
TEST_F(Chapter3Play, HandMirrorPanel) {
    StagePlayer& p = enter(24);
    ASSERT_TRUE(p.play("talk:1 answer:She_hid_something_in_it talk:4"));
    const std::string panel = "BottomObj/WrongModePoint2(Clone)/";
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(panel + "img"); }, 3));
    EXPECT_FALSE(p.driver().game()->goFooter->activeSelf());
    EXPECT_FALSE(shown(panel + "img/Trigger"));
    EXPECT_TRUE(shown(panel + "detailBtn"));
    ASSERT_TRUE(p.play("detail"));
    EXPECT_TRUE(shown(panel + "img/Trigger"));
    EXPECT_EQ(world().at(panel + "img")->getComponent<eng::Sprite>()->spriteName, "item_tekagami_detail");
    ASSERT_TRUE(p.play("mark:img"));
    EXPECT_FALSE(shown(panel + "detailBtn"));
    EXPECT_TRUE(shown(panel + "Circle"));
    EXPECT_TRUE(stage().bQuestionAns) << "a wrong mark leaves what the right answer earned";
    ASSERT_TRUE(p.play("select talk:5"));
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(panel + "img"); }, 3));
    EXPECT_EQ(world().at(panel + "img")->getComponent<eng::Sprite>()->spriteName, "item_tekagami");
    // The first press sets the plain picture again; the second shows the detail.
    ASSERT_TRUE(p.play("detail"));
    EXPECT_FALSE(shown(panel + "img/Trigger"));
    ASSERT_TRUE(p.play("detail mark:img/Trigger select talk:6"));
    // The closing sequence: the turning detail picture, its mark after 2 s, talk 7 after 4 s.
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(panel + "img"); }, 2));
    EXPECT_TRUE(world().at(panel + "img")->getComponent<eng::TweenRotation>()->enabled());
    EXPECT_FALSE(shown(panel + "sirusi"));
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(panel + "sirusi"); }, 3));
    ASSERT_TRUE(p.play("talk:7"));
    expectOutcome(24, {Ch3Outcome::Result, 26});
}

}  // namespace
