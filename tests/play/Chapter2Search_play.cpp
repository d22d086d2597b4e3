// Chapter 2's search and question stages played through: hotspots tapped in search mode, the
// hidden card of the festival street, the mirror handed over, both seniors heard in either
// order; the answers of the two question stages with their story flags, the "good" at the
// end of stage 4 and the wrong stairs into the bad ending.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter2Play.h"

namespace {

using namespace ch2play;

const Route kRoutes[] = {
    {"2_11 vendor, pond, man, vendor", 11,
     "talk:1 search spot:bg_hyoutan_rotensyou talk:3 spot:ike talk:16 spot:bg_hyoutan_man talk:2 "
     "spot:bg_hyoutan_rotensyou talk:4",
     {Outcome::Result, 12}},
    {"2_11 every spot, man first", 11,
     "talk:1 search spot:asakusajyuunikai talk:14 spot:bigtree talk:15 spot:bg_hyoutan_man talk:2 "
     "spot:bg_hyoutan_rotensyou talk:4",
     {Outcome::Result, 12}},
    {"2_13 spots, the pond brings Yui back with the mirror", 13,
     "talk:1 spot:asakusajyuunikai talk:4 spot:bigtree talk:5 spot:ike talk:6 talk:2 zoomclose talk:3",
     {Outcome::Result, 14}},
    {"2_17 first senior twice, then the second", 17,
     "talk:1 search spot:bg_syokudou_senpai1 talk:2 spot:bg_syokudou_senpai1 talk:2 spot:bg_syokudou_senpai2 "
     "talk:3 talk:4",
     {Outcome::Result, 18}},
    {"2_17 second senior first", 17,
     "talk:1 search spot:bg_syokudou_senpai2 talk:3 spot:bg_syokudou_senpai1 talk:2 talk:4", {Outcome::Result, 18}},
    {"2_4 question 1 answered 4: straight out, story flag", 4,
     "talk:1 answer:By_the_door_with_a_second_key talk:5", {Outcome::Result, 5}, "110"},
    {"2_4 question 2 answered 3", 4, "talk:1 answer:Through_the_window talk:2 answer:Nobody_at_all talk:5",
     {Outcome::Result, 5}, "100"},
    {"2_4 every right answer", 4,
     "talk:1 answer:Through_the_window talk:2 answer:The_caretaker talk:3 answer:To_the_archive talk:4 talk:5",
     {Outcome::Result, 5}, "100"},
    {"2_4 the west stairs", 4,
     "talk:1 answer:Through_the_window talk:2 answer:The_caretaker talk:3 answer:Down_the_west_stairs",
     {Outcome::Ending, 6}},
    {"2_23 Daiki: story flag", 23, "talk:1 answer:Daiki_Hoshino talk:5", {Outcome::Result, 24}, "101"},
    {"2_23 the caretaker", 23, "talk:1 answer:The_caretaker talk:3", {Outcome::Result, 24}, "100"},
    {"2_23 the grey coat", 23, "talk:1 answer:The_man_in_the_grey_coat talk:4", {Outcome::Result, 24}, "100"},
};

class Chapter2SearchPlay : public Chapter2Play, public ::testing::WithParamInterface<Route> {};

TEST_P(Chapter2SearchPlay, RouteLeadsOn) {
    const Route& r = GetParam();
    StagePlayer& p = enter(r.stage);
    ASSERT_TRUE(p.play(r.steps));
    expectOutcome(r.stage, r.outcome);
    if (r.fuwa) {
        EXPECT_EQ(prefs.getString("sFuwaShinrai"), r.fuwa);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, Chapter2SearchPlay, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return "route" + std::to_string(info.index); });

// The wrong stairs: stage 6 follows at once, without a ticket, and ends on panel 02.
TEST_F(Chapter2Play, WrongStairsEndOnTheirPanel) {
    StagePlayer& p = enter(4);
    ASSERT_TRUE(p.play("talk:1 answer:Through_the_window talk:2 answer:The_caretaker talk:3 "
                       "answer:Down_the_west_stairs"));
    expectOutcome(4, {Outcome::Ending, 6});
    const auto loads = sceneLoads();
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "scene LoadForGame"), 0);
    ASSERT_TRUE(p.play("talk:1"));
    expectOutcome(6, {Outcome::Panel, 0, "02"});
}

// Every right answer of stage 4 stands against the drop of talk 1: "good" at the exit gives it
// back before the result route, and the saved gauge holds it.
TEST_F(Chapter2Play, RightAnswersEarnTheGoodAtTheExit) {
    StagePlayer& p = enter(4);
    const float full = shownGauge();
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_FLOAT_EQ(shownGauge(), full - 0.1f);
    ASSERT_TRUE(p.play("answer:Through_the_window talk:2 answer:The_caretaker talk:3 answer:To_the_archive talk:4 talk:5"));
    EXPECT_TRUE(world().at("MiddleObj/Good(Clone)"));
    EXPECT_FLOAT_EQ(shownGauge(), full);
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_4"), full);
    expectOutcome(4, {Outcome::Result, 5});
}

// Answered 4 at once: the drop stays, no "good", a plain result; the gauge saved as shown.
TEST_F(Chapter2Play, ShortcutLeavesWithoutTheGood) {
    StagePlayer& p = enter(4);
    const float full = shownGauge();
    ASSERT_TRUE(p.play("talk:1 answer:By_the_door_with_a_second_key talk:5"));
    EXPECT_FALSE(world().at("MiddleObj/Good(Clone)"));
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_4"), full - 0.1f);
    expectOutcome(4, {Outcome::Result, 5});
}

// Stage 23's flag is written only when Daiki is the first answer of the visit.
TEST_F(Chapter2Play, ArchiveFlagOnlyForTheFirstAnswer) {
    StagePlayer& p = enter(23);
    ASSERT_TRUE(p.play("talk:1 answer:Daiki_Hoshino talk:5"));
    EXPECT_EQ(prefs.getString("sFuwaShinrai"), "101");
}

// With Yui's first card owned and the true ending seen, six taps on the vendor before the man
// play the hidden talks; the card is picked up with its second frame; a seventh tap is the
// vendor's own talk.
TEST_F(Chapter2Play, VendorHidesYuisSecondCard) {
    arrange(11);
    prefs.setString("sGalleryCard", "000001000");
    prefs.setString("sStage5_Comp", std::string(30, '1') + "10");
    StagePlayer& p = enter(11);
    ASSERT_TRUE(p.play("talk:1 search"));
    for (int talk = 5; talk <= 9; ++talk)
        ASSERT_TRUE(p.play("spot:bg_hyoutan_rotensyou talk:" + std::to_string(talk)));
    ASSERT_TRUE(p.play("spot:bg_hyoutan_rotensyou talk:10"));
    ASSERT_TRUE(p.driver().runUntil([&] { return world().at("MiddleObj/card_tiyo(Clone)").get(); }, 2));
    auto* frame = world().at("MiddleObj/card_tiyo(Clone)/number")->getComponent<eng::Sprite>();
    EXPECT_EQ(frame->spriteName, "gyallery_icon_flame_2");
    EXPECT_EQ(prefs.getString("sGalleryCard"), "000002000");
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    EXPECT_TRUE(p.driver().stage()->bCard2Item1);
    ASSERT_TRUE(p.play("talk:11"));
    EXPECT_FALSE(world().at("MiddleObj/card_tiyo(Clone)"));
    ASSERT_TRUE(p.play("talk:12 spot:bg_hyoutan_rotensyou talk:3 spot:bg_hyoutan_man talk:2 spot:bg_hyoutan_rotensyou talk:4"));
    expectOutcome(11, {Outcome::Result, 12});
    EXPECT_FALSE(p.driver().stage() && p.driver().stage()->goBg &&
                 p.driver().stage()->goBg->findChild("bg_hyoutan_man")->activeSelf());
}

// No hidden talk without both conditions, nor once the man has been asked.
struct CardCase {
    const char* gallery;
    bool trueEnd;
    bool manFirst;
};
void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.gallery << (c.trueEnd ? " true end" : "") << (c.manFirst ? " man first" : "");
}
class Chapter2NoHiddenCard : public Chapter2Play, public ::testing::WithParamInterface<CardCase> {};

TEST_P(Chapter2NoHiddenCard, VendorPlaysHisOwnTalk) {
    arrange(11);
    prefs.setString("sGalleryCard", GetParam().gallery);
    prefs.setString("sStage5_Comp", GetParam().trueEnd ? std::string(30, '1') + "10" : std::string(32, '0'));
    StagePlayer& p = enter(11);
    ASSERT_TRUE(p.play("talk:1 search"));
    if (GetParam().manFirst) {
        ASSERT_TRUE(p.play("spot:bg_hyoutan_man talk:2 spot:bg_hyoutan_rotensyou talk:4"));
        EXPECT_EQ(prefs.getString("sGalleryCard"), GetParam().gallery);
        return;
    }
    ASSERT_TRUE(p.play("spot:bg_hyoutan_rotensyou talk:3"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Chapter2NoHiddenCard,
                         ::testing::Values(CardCase{"000002000", true, false}, CardCase{"000001000", false, false},
                                           CardCase{"000000000", true, false}, CardCase{"000001000", true, true}));

// Outside search mode the hotspots do nothing.
TEST_F(Chapter2Play, HotspotsAreInertWithoutSearch) {
    StagePlayer& p = enter(17);
    ASSERT_TRUE(p.play("talk:1"));
    p.driver().tap(p.driver().stage()->goBg->findChild("bg_syokudou_senpai1"));
    p.driver().runUntil([] { return false; }, 1);
    EXPECT_FALSE(p.driver().talking());
    EXPECT_FALSE(p.driver().stage()->goBg->findChild("bg_syokudou_senpai2")->getComponent<eng::TweenAlpha>()->enabled());
    ASSERT_TRUE(p.play("search spot:bg_syokudou_senpai2 talk:3"));
    EXPECT_TRUE(p.driver().stage()->goBg->findChild("bg_syokudou_senpai2")->getComponent<eng::TweenAlpha>()->enabled());
}

}  // namespace
