// Chapter 3's topic stages and the search room played as a player plays them: topics heard in
// two orders, presentations to the one who stands there, search spots, drawers and the hidden
// card, and the route out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter3Play.h"

namespace {

const Ch3Route kTopicRoutes[] = {
    {"3_7 topics in order", 7, "figure topic:1 talk:1 topic:2 talk:2", 8},
    {"3_7 spots, an entry, topic 2 twice, then topic 1", 7,
     "search spot:sensouji talk:3 spot:tree talk:4 fileclose file pick:item9 figure talk:5 fileclose "
     "figure topic:2 talk:2 topic:2 talk:2 topic:1 talk:1",
     8},
    {"3_12 topics in order", 12, "figure topic:1 talk:1 topic:2 talk:2 talk:3", 13},
    {"3_12 an item and a person shown, then the topics", 12,
     "file pick:item9 figure talk:4 fileclose file people pick:char3 figure talk:5 fileclose "
     "figure topic:1 talk:1 topic:1 talk:1 topic:2 talk:2 talk:3",
     13},
    {"3_13 the stall, the spots, then Chiyo", 13,
     "search spot:bg_hyoutan_rotensyou talk:1 wait:2.5 spot:asakusajyuunikai talk:3 spot:bigtree talk:4 spot:ike talk:5 "
     "spot:bg_hyoutan_tiyo talk:2",
     14},
    {"3_13 the stall twice, then Chiyo", 13,
     "search spot:bg_hyoutan_rotensyou talk:1 wait:2.5 spot:bg_hyoutan_rotensyou talk:1 wait:2.5 spot:bg_hyoutan_tiyo talk:2",
     14},
    {"3_3 topics, every spot on both sides, entries, then the right person", 3,
     "talk:1 figure topic:1 talk:2 topic:2 talk:3 topic:3 talk:4 close "
     "search spot:1/tukue_tetu talk:8 spot:1/bed_tetu talk:7 spot:1/tokei_tetu talk:9 fileclose spot:changeView "
     "search spot:2/tukue_nagi talk:11 spot:2/bed_nagi talk:10 fileclose "
     "file pick:item1 figure talk:12 fileclose file pick:item22 figure talk:14 fileclose "
     "file pick:item9 figure talk:16 fileclose file people pick:char3 figure talk:15 fileclose "
     "file people pick:char20 figure talk:5",
     4},
    {"3_3 the right person at once, topics backwards first", 3,
     "talk:1 figure topic:3 talk:4 topic:2 talk:3 topic:1 talk:2 close file people pick:char20 figure talk:5", 4},
};

class Chapter3TopicsPlay : public Chapter3Play, public ::testing::WithParamInterface<Ch3Route> {};

TEST_P(Chapter3TopicsPlay, LeadsOn) { playToResult(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Routes, Chapter3TopicsPlay, ::testing::ValuesIn(kTopicRoutes),
                         [](const auto& info) { return "route" + std::to_string(info.index); });

// Nagi under the lanterns: a topic heard twice keeps the stage open and the marker shown; a
// spot talk never ends the stage; spots do nothing while Search is closed.
TEST_F(Chapter3Play, LanternsStayOpenUntilBothTopics) {
    StagePlayer& p = enter(7);
    EXPECT_TRUE(stage().bSerchInPossible);
    ASSERT_TRUE(p.play("spot:sensouji wait:1"));
    EXPECT_TRUE(p.talksShown().empty());
    ASSERT_TRUE(p.play("figure topic:1 talk:1 topic:1 talk:1 close search spot:sensouji talk:3 fileclose"));
    EXPECT_EQ(stage().strNagiTalkStatus, "1000");
    EXPECT_TRUE(p.driver().game()->goComment->activeSelf());
    EXPECT_EQ(p.driver().game()->goFullBody->activeSelf(), true);
    ASSERT_TRUE(p.play("figure topic:2 talk:2"));
    expectOutcome(7, {Ch3Outcome::Result, 8});
}

// The flower seller offers one topic until the first was heard, then both.
TEST_F(Chapter3Play, FlowerSellerKeepsHerSecondTopicBack) {
    StagePlayer& p = enter(12);
    ASSERT_TRUE(p.play("figure"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk1"));
    EXPECT_FALSE(shown("BottomObj/TalkMenu(Clone)/Talk2"));
    ASSERT_TRUE(p.play("topic:1 talk:1"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk2"));
    EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk1/chk"));
}

// Chiyo is hidden until the stall's talk has ended and the fade has passed; she is gone again
// from row 3 of her talk.
TEST_F(Chapter3Play, ChiyoComesIntoViewAfterTheStall) {
    StagePlayer& p = enter(13);
    eng::ObjRef tiyo = stage().goBg->findChild("bg_hyoutan_tiyo");
    EXPECT_TRUE(stage().goBg->findChild("bg_hyoutan_rotensyou")->activeSelf());
    EXPECT_FALSE(tiyo->activeSelf());
    ASSERT_TRUE(p.play("search spot:bg_hyoutan_rotensyou talk:1"));
    EXPECT_FALSE(tiyo->activeSelf());
    EXPECT_FALSE(stage().bSearchMenuOpen);
    ASSERT_TRUE(p.play("wait:2.5"));
    EXPECT_TRUE(tiyo->activeSelf());
    EXPECT_TRUE(stage().bSearchMenuOpen);
    ASSERT_TRUE(p.play("spot:bg_hyoutan_tiyo row:2.2"));
    EXPECT_TRUE(tiyo->activeSelf());
    ASSERT_TRUE(p.play("row:2.3"));
    EXPECT_FALSE(tiyo->activeSelf());
}

// The drawers and Tetsu's second card: shown only on his side, only while his first card is
// owned and the true ending was seen; taken once, never again.
struct DrawerCase {
    const char* what;
    const char* gallery;
    char trueEnd;
    const char* steps;  // opens a drawer
    bool card;
};
void PrintTo(const DrawerCase& c, std::ostream* os) { *os << c.what; }
class Chapter3Drawers : public Chapter3Play, public ::testing::WithParamInterface<DrawerCase> {};

const DrawerCase kDrawers[] = {
    {"Tetsu's side, first card owned, true end seen", "100000000", '1', "search spot:1/Zm_hikidasiA", true},
    {"Nagi's side", "100000000", '1', "spot:changeView search spot:2/Zm_hikidasiA", false},
    {"true end not seen", "100000000", '0', "search spot:1/Zm_hikidasiA", false},
    {"first card not owned", "000000000", '1', "search spot:1/Zm_hikidasiA", false},
    {"second card owned", "200000000", '1', "search spot:1/Zm_hikidasiA", false},
};

TEST_P(Chapter3Drawers, CardOnlyWhereItBelongs) {
    const DrawerCase& c = GetParam();
    arrange(3);
    prefs.setString("sGalleryCard", c.gallery);
    std::string comp(32, '0');
    comp[30] = c.trueEnd;
    prefs.setString("sStage5_Comp", comp);
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play(std::string("talk:1 ") + c.steps + " zoom:Zm_hikidasi_open"));
    ASSERT_TRUE(stage().goZmBg);
    EXPECT_TRUE(stage().goZmBg->findChild("Zm_hikidasi")->activeSelf());
    EXPECT_EQ(stage().goZmBg->findChild("Zm_hikidasi/card_tetsu2")->activeSelf(), c.card);
    // The same control again shuts the drawer.
    ASSERT_TRUE(p.play("zoom:Zm_hikidasi_open"));
    EXPECT_FALSE(stage().goZmBg->findChild("Zm_hikidasi")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, Chapter3Drawers, ::testing::ValuesIn(kDrawers),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Chapter3Play, TetsusSecondCardIsTakenOnce) {
    arrange(3);
    prefs.setString("sGalleryCard", "100000000");
    std::string comp(32, '0');
    comp[30] = '1';
    prefs.setString("sStage5_Comp", comp);
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 search spot:1/Zm_hikidasiA zoom:Zm_hikidasi_open zoom:Zm_hikidasi/card_tetsu2"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[0], '2');
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    EXPECT_TRUE(stage().bCardItem2);
    ASSERT_TRUE(p.play("talk:6"));
    EXPECT_FALSE(stage().goCardItem);
    // Shut and opened again, the drawer is empty.
    ASSERT_TRUE(p.play("zoom:Zm_hikidasi_close zoom:Zm_hikidasi_open"));
    EXPECT_FALSE(stage().goZmBg->findChild("Zm_hikidasi/card_tetsu2")->activeSelf());
}

// After all three of Nagi's topics the marker hides and the menu still opens, all ticked.
TEST_F(Chapter3Play, RoomTopicsAllHeardKeepTheMenu) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 figure topic:1 talk:2 topic:2 talk:3 topic:3 talk:4"));
    EXPECT_FALSE(p.driver().game()->goComment->activeSelf());
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk" + std::to_string(k) + "/chk")) << k;
    // Hearing a topic again changes nothing: the menu comes back after it.
    ASSERT_TRUE(p.play("topic:1 talk:2"));
    EXPECT_TRUE(p.driver().runUntil([&] { return shown("BottomObj/TalkMenu(Clone)/Talk1"); }, 3));
}

}  // namespace
