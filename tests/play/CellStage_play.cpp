// The cell of chapter 5 played by taps: the box slid aside, its dial of twelve-symbol wheels
// opened at 6-3-5 in any order, the gun and the way on to stage 22; the plate's rings keeping
// their angles; Sara's topics; the card.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter5/CellStage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "stage/GameManager.h"
#include "tests/play/Chapter5RoomPlay.h"

namespace {

// Presses of one wheel of the box, "zoom:Btn/W" repeated.
std::string turns(const char* w, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += std::string(" zoom:Btn/") + w;
    return r;
}

std::string presses(const char* ring, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += std::string(" zoom:") + ring + " wait:1.1";
    return r;
}

// The opening talk, Sara standing after the fade, the search open.
constexpr const char* kStart = "wait:3 talk:1 wait:1.5 search";
constexpr const char* kBox = "right/bgRightRow/bg_gorrelnai_box";

class CellPlay : public Chapter5RoomPlay {
protected:
    Stg5_21& cell() { return room<Stg5_21>(); }
    // The box slid aside: talk 2, the 3 s slide, talk 3.
    bool slideBox(StagePlayer& p) { return p.play(std::string(kStart) + " spot:" + kBox + " talk:2 wait:3.5 talk:3"); }
    float ring(const char* name) {
        eng::ObjRef o = stage().goZmBg ? stage().goZmBg->findChild(name) : eng::ObjRef{};
        return o ? o->localEuler.z : -999.0f;
    }
};

// Only the right cell's row shows; the corridor and the other sub-areas stay hidden.
TEST_F(CellPlay, ViewShowsTheRightCellAlone) {
    enter(21);
    for (const char* p : {"right/bgRightRow", "right/bgRightRow/Zm_wall", "right/512", "right/512/bg_gorrelnai_512", kBox,
                          "right/bgRightRow/card_kusama1"})
        EXPECT_TRUE(viewShows(p)) << p;
    for (const char* p : {"rouka", "left", "ereveter", "Zm_kabenotana", "right/bgRightRow/Zm_TanaLock", "back"})
        EXPECT_FALSE(viewShows(p)) << p;
}

// The first tap slides the box for 3 s, during which every hotspot waits; later taps open
// its dial.
TEST_F(CellPlay, FirstTapSlidesTheBoxLaterTapsOpenItsDial) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(p.play(std::string(kStart) + " spot:" + kBox + " talk:2 wait:0.5"));
    EXPECT_TRUE(cell().bNotTap);
    const int before = talksShown();
    ASSERT_TRUE(p.play("spot:right/bgRightRow/bg_bed_Col wait:0.5"));
    EXPECT_EQ(talksShown(), before) << "the bed waits while the box slides";
    ASSERT_TRUE(p.play("wait:1.7"));
    EXPECT_FALSE(cell().bMoveBox) << "the slide lasts 3 s";
    EXPECT_EQ(talksShown(), before);
    ASSERT_TRUE(p.play("wait:0.6 talk:3"));
    EXPECT_TRUE(cell().bMoveBox);
    EXPECT_FALSE(cell().bNotTap);
    auto* slide = stage().goBg->findChild(kBox)->getComponent<eng::TweenPosition>();
    EXPECT_EQ(stage().goBg->findChild(kBox)->localPosition.x, slide->to.x) << "the box stands where it slid";
    ASSERT_TRUE(p.play(std::string("spot:") + kBox));
    EXPECT_EQ(zoomName(), "Zm_BoxDial");
    EXPECT_EQ(talksShown(), before + 1) << "no talk 2 again";
}

// The box opens at the press that makes the wheels read 6, 3, 5, in any order, the dial
// closed and reopened on the way included.
class BoxDialPlay : public CellPlay, public ::testing::WithParamInterface<std::string> {};

TEST_P(BoxDialPlay, OpensAtSixThreeFiveInAnyOrder) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(slideBox(p));
    ASSERT_TRUE(p.play(std::string("spot:") + kBox + GetParam()));
    EXPECT_TRUE(cell().bCorrectBox);
    ASSERT_TRUE(p.play("talk:6"));
    EXPECT_EQ(zoomName(), "") << "the dial closes as the box opens";
    EXPECT_TRUE(viewShows(std::string(kBox) + "/open"));
    EXPECT_TRUE(held("item66"));
    EXPECT_TRUE(cell().bGunGeted) << "hotspots wait until the gun's zoom is closed";
}

INSTANTIATE_TEST_SUITE_P(Orders, BoxDialPlay,
                         ::testing::Values(turns("Left", 6) + turns("Center", 3) + turns("Right", 5),
                                           turns("Right", 5) + turns("Center", 3) + turns("Left", 6),
                                           turns("Left", 12) + turns("Center", 2) + turns("Left", 6) + " zoomback spot:" +
                                               kBox + turns("Right", 5) + turns("Center", 1)),
                         [](const ::testing::TestParamInfo<std::string>& i) { return "Order" + std::to_string(i.index); });

// A wheel runs through twelve symbols and round; the wheels keep their symbols while the dial
// is closed.
TEST_F(CellPlay, WheelsComeRoundAfterTheTwelfthSymbolAndKeepTheirPlace) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(slideBox(p));
    ASSERT_TRUE(p.play(std::string("spot:") + kBox + turns("Left", 11)));
    EXPECT_EQ(zoomSprite("Btn/Left"), "bg_gorrelnai_zmironplate11");
    ASSERT_TRUE(p.play(turns("Left", 1) + turns("Center", 4) + " zoomback spot:" + kBox));
    EXPECT_EQ(zoomSprite("Btn/Left"), "bg_gorrelnai_zmironplate0");
    EXPECT_EQ(zoomSprite("Btn/Center"), "bg_gorrelnai_zmironplate4") << "the reopened dial shows where the wheels stand";
    EXPECT_EQ(cell().iCenterNo, 4);
    EXPECT_FALSE(cell().bCorrectBox);
}

// The gun, then talks 7 and 8 and the way to stage 22, which starts with the gun held.
TEST_F(CellPlay, GunLeadsOnToTheNextStage) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(slideBox(p));
    ASSERT_TRUE(p.play(std::string("spot:") + kBox + turns("Left", 6) + turns("Center", 3) + turns("Right", 5) + " talk:6"));
    const int before = talksShown();
    ASSERT_TRUE(p.driver().tap(stage().goBg->findChild("right/bgRightRow/bg_bed_Col")));
    p.driver().runUntil([] { return false; }, 1);
    EXPECT_EQ(talksShown(), before) << "hotspots wait while the gun is being gained";
    ASSERT_TRUE(p.play("zoomclose talk:7 talk:8"));
    EXPECT_FALSE(cell().bGunGeted);
    ASSERT_TRUE(goOn(22));
    EXPECT_TRUE(held("item66"));
}

// Each ring turns 30 degrees a press from the angle it shows; the plate reopens with each ring
// where it was left, talks only the first time, and opens nothing.
TEST_F(CellPlay, PlateRingsKeepTheirAnglesAndOpenNothing) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(p.play(std::string(kStart) + " spot:right/bgRightRow/Zm_wall/plate talk:4"));
    EXPECT_EQ(zoomName(), "Zm_Plate");
    ASSERT_TRUE(p.play(presses("Left_In", 2) + presses("Right_Out", 1) + presses("Left_Out", 3)));
    EXPECT_FLOAT_EQ(ring("Zm_Dial_In"), 60);
    EXPECT_FLOAT_EQ(ring("Zm_Dial_Out"), 60);
    ASSERT_TRUE(p.play(presses("Right_In", 1)));
    EXPECT_FLOAT_EQ(cell().fNowDial_InPos, 30);
    const int before = talksShown();
    ASSERT_TRUE(p.play("zoomback spot:right/bgRightRow/Zm_wall/plate wait:1"));
    EXPECT_EQ(talksShown(), before) << "the plate's talk plays once";
    EXPECT_FLOAT_EQ(ring("Zm_Dial_In"), 30);
    EXPECT_FLOAT_EQ(ring("Zm_Dial_Out"), 60);
    EXPECT_FALSE(cell().bCorrectBox || cell().bMoveBox);
}

// The cell's other hotspots, each with its talk.
TEST_F(CellPlay, OtherHotspotsPlayTheirTalks) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(p.play(std::string(kStart) + " spot:right/bgRightRow/bg_bed_Col talk:11 spot:right/bgRightRow/bg_denkyu_Col talk:13"));
    ASSERT_TRUE(p.play("spot:right/bgRightRow/gorrelnai_tukue talk:14 spot:right/512 talk:12"));
    ASSERT_TRUE(p.play("spot:right/bgRightRow/Zm_wall/Zm_wall_Col"));
    EXPECT_EQ(zoomName(), "Zm_Wall");
    ASSERT_TRUE(p.play("zoom:Zm_Wall talk:5"));
}

// Sara's two topics; her badge shows until both are heard; anything shown to her plays talk 17.
TEST_F(CellPlay, SaraHasTwoTopicsAndAnswersAnythingShownTheSame) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(p.play("wait:3 talk:1 wait:1.5"));
    EXPECT_TRUE(stage().bCharaStandBg);
    GameManager* gm = p.driver().game();
    ASSERT_TRUE(p.play("figure topic:1 talk:15 wait:1"));
    EXPECT_TRUE(gm->goComment->activeSelf()) << "one topic is left";
    ASSERT_TRUE(p.play("close figure topic:2 talk:16 wait:1"));
    EXPECT_EQ(stage().strYamatoTalkStatus.substr(0, 2), "11");
    EXPECT_FALSE(gm->goComment->activeSelf()) << "both topics heard";
    ASSERT_TRUE(p.play("close file pick:item22 figure talk:17"));
}

// The card is taken once and writes '1' at index 6; a player who has it finds none.
TEST_F(CellPlay, CardIsOfferedUntilTaken) {
    StagePlayer& p = enter(21);
    ASSERT_TRUE(p.play(std::string(kStart) + " spot:right/bgRightRow/card_kusama1 talk:10"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[6], '1');
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    EXPECT_FALSE(viewShows("right/bgRightRow/card_kusama1"));
    EXPECT_FALSE(stage().goCardItem);
}

TEST_F(CellPlay, OwnedCardIsNotOffered) {
    Store store;
    store.gallery = "000000100";
    enter(21, store);
    EXPECT_FALSE(viewShows("right/bgRightRow/card_kusama1"));
}

}  // namespace
