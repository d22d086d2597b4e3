// Chapter 2's topic stages played as a player plays them: every topic heard in two orders,
// a wrong and a right presentation to the standing character, and the route out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter2Play.h"

namespace {

using namespace ch2play;

// Presenting leaves the file open again at the talk's end; the player closes it before
// tapping the figure for the menu.
const Route kTopicRoutes[] = {
    {"2_0 wrong entry, then the topics in order", 0,
     "file pick:item9 figure talk:6 fileclose figure topic:1 talk:1 topic:2 talk:2 topic:3 talk:3 topic:4 talk:4 talk:5",
     {Outcome::Result, 1}},
    {"2_0 topics backwards with a repeat, the right entry between", 0,
     "figure topic:4 talk:4 topic:3 talk:3 topic:4 talk:4 topic:2 talk:2 close "
     "file pick:item1 figure talk:6 fileclose figure topic:1 talk:1 talk:5",
     {Outcome::Result, 1}},
    {"2_2 topics in order", 2, "talk:1 figure topic:1 talk:2 topic:2 talk:3 topic:3 talk:4", {Outcome::Result, 3}},
    {"2_2 topic 2 first; entries shown to Mio lead nowhere", 2,
     "talk:1 file pick:item9 figure fileclose figure figure topic:2 talk:3 topic:1 talk:2 close "
     "file pick:item1 figure fileclose figure topic:3 talk:4",
     {Outcome::Result, 3}},
    {"2_8 a person and an item shown, then the topics in order", 8,
     "talk:1 file pick:item9 figure talk:8 fileclose file people pick:char8 figure talk:7 fileclose "
     "figure topic:1 talk:2 topic:2 talk:3 topic:3 talk:4 topic:4 talk:5 talk:6",
     {Outcome::Result, 9}},
    {"2_8 topics backwards", 8, "talk:1 figure topic:4 talk:5 topic:3 talk:4 topic:2 talk:3 topic:1 talk:2 talk:6",
     {Outcome::Result, 9}},
    {"2_21 topics in order", 21, "talk:1 talk:2 figure topic:1 talk:3 topic:2 talk:4", {Outcome::Result, 22}},
    {"2_21 an entry shown, then the topics backwards", 21,
     "talk:1 talk:2 file pick:item9 figure talk:5 fileclose figure topic:2 talk:4 topic:1 talk:3",
     {Outcome::Result, 22}},
};

class Chapter2TopicsPlay : public Chapter2Play, public ::testing::WithParamInterface<Route> {};

TEST_P(Chapter2TopicsPlay, EveryTopicHeardLeadsOn) {
    const Route& r = GetParam();
    StagePlayer& p = enter(r.stage);
    ASSERT_TRUE(p.play(r.steps));
    expectOutcome(r.stage, r.outcome);
}

INSTANTIATE_TEST_SUITE_P(Routes, Chapter2TopicsPlay, ::testing::ValuesIn(kTopicRoutes),
                         [](const auto& info) { return "route" + std::to_string(info.index); });

// The menu's ticks and the marker over Mio follow what has been heard; the third topic of
// stage 2 stays out of the menu until the second was chosen.
TEST_F(Chapter2Play, TicksMarkerAndTheTopicKeptBack) {
    StagePlayer& p = enter(2);
    ASSERT_TRUE(p.play("talk:1 figure"));
    GameManager& gm = *p.driver().game();
    EXPECT_TRUE(gm.goComment->activeSelf());
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk1"));
    EXPECT_FALSE(shown("BottomObj/TalkMenu(Clone)/Talk3"));
    EXPECT_FALSE(shown("BottomObj/TalkMenu(Clone)/Talk1/chk"));
    EXPECT_EQ(p.driver().stage()->strNagiTalkStatus, "0000");

    ASSERT_TRUE(p.play("topic:1 talk:2"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk1/chk"));
    EXPECT_FALSE(shown("BottomObj/TalkMenu(Clone)/Talk2/chk"));
    // A heard topic again: the same talk, the status unchanged, the menu back.
    ASSERT_TRUE(p.play("topic:1 talk:2"));
    EXPECT_EQ(p.driver().stage()->strNagiTalkStatus, "1000");
    ASSERT_TRUE(p.play("topic:2 talk:3"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk3"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk2/chk"));
    // Closed and reopened, the ticks are still there.
    ASSERT_TRUE(p.play("close figure"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk1/chk"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk2/chk"));
    EXPECT_TRUE(gm.goComment->activeSelf());
    ASSERT_TRUE(p.play("topic:3 talk:4"));
    expectOutcome(2, {Outcome::Result, 3});
}

// Stage 0 has no opening talk: nothing plays until the player taps Mio.
TEST_F(Chapter2Play, TheGateWaitsForTheFirstTap) {
    StagePlayer& p = enter(0);
    p.driver().runUntil([] { return false; }, 4);
    EXPECT_TRUE(p.talksShown().empty());
    EXPECT_TRUE(p.driver().game()->goFullBody->activeSelf());
    ASSERT_TRUE(p.play("figure topic:1 talk:1"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)"));
}

}  // namespace
