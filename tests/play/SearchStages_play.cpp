// Chapter 5's search stages 5, 6 and 7 played by taps: the mortuary's door lock in any order
// and after a reset, its finds handed out once a visit, the doctor's seal pieced together,
// the second gallery cards, Sara given the medicine, the photograph, and each stage on to the
// next through the between-stages scene with what the one before stored.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter5/SearchStages.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "tests/play/Chapter5RoomPlay.h"

namespace {

// Presses of one wheel of the door lock, "zoom:W" repeated.
std::string turns(int w, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += " zoom:" + std::to_string(w);
    return r;
}

constexpr const char* kStart = "wait:3 talk:1 search";
constexpr const char* kDoor = " spot:Zm_tobira_Col";

class MortuaryPlay : public Chapter5RoomPlay {
protected:
    Stg5_5& mortuary() { return room<Stg5_5>(); }
};

// The lock opens at the press that completes 9-2-2, whatever the order of the presses.
class DoorLockPlay : public MortuaryPlay, public ::testing::WithParamInterface<std::string> {};

TEST_P(DoorLockPlay, OpensOnItsCodeInAnyOrder) {
    StagePlayer& p = enter(5);
    ASSERT_TRUE(p.play(std::string(kStart) + kDoor + GetParam()));
    EXPECT_TRUE(p.play("talk:8")) << "the last press of the code opens the door";
    EXPECT_TRUE(mortuary().bDaiyaruLockOpen);
    EXPECT_EQ(zoomName(), "") << "the lock's zoom closes as it opens";
    EXPECT_EQ(mortuary().iDaiyaruCounterOne + mortuary().iDaiyaruCounterTwo + mortuary().iDaiyaruCounterThree, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, DoorLockPlay,
                         ::testing::Values(turns(1, 9) + turns(2, 2) + turns(3, 2), turns(3, 2) + turns(2, 2) + turns(1, 9),
                                           turns(2, 1) + turns(1, 4) + turns(3, 2) + turns(1, 5) + turns(2, 1)),
                         [](const ::testing::TestParamInfo<std::string>& i) { return "Order" + std::to_string(i.index); });

// A wheel runs 0..9 and round; leaving the zoom by its close button or by closing the search
// zeroes the digits, so the reopened lock (showing 0) takes the same presses again.
TEST_F(MortuaryPlay, DoorLockStartsAgainFromZeroAfterEveryWayOut) {
    StagePlayer& p = enter(5);
    ASSERT_TRUE(p.play(std::string(kStart) + kDoor + turns(1, 10)));
    EXPECT_EQ(zoomSprite("1"), "bg_shitai_number0") << "9 comes round to 0";
    EXPECT_EQ(mortuary().iDaiyaruCounterOne, 0);
    ASSERT_TRUE(p.play(turns(1, 9) + turns(2, 2) + " zoomback"));
    EXPECT_EQ(mortuary().iDaiyaruCounterOne + mortuary().iDaiyaruCounterTwo, 0);
    ASSERT_TRUE(p.play(kDoor + turns(2, 1)));
    EXPECT_EQ(zoomSprite("1"), "bg_shitai_number0");
    EXPECT_EQ(zoomSprite("2"), "bg_shitai_number1");
    // Closing the search with the zoom open removes it: the digits go back to 0 with it.
    ASSERT_TRUE(p.play("fileclose wait:1"));
    EXPECT_EQ(zoomName(), "");
    EXPECT_EQ(mortuary().iDaiyaruCounterTwo, 0) << "the digits match the zoom that opens next";
    EXPECT_FALSE(mortuary().bDaiyaruLockOpen);
    ASSERT_TRUE(p.play(std::string(" search") + kDoor + turns(1, 9) + turns(2, 2) + turns(3, 2) + " talk:8"));
    EXPECT_TRUE(mortuary().bDaiyaruLockOpen);
}

// The open door asks whether to go up; holding back leaves the way open, going up leads on.
TEST_F(MortuaryPlay, OpenDoorLeadsUpstairsWhenThePlayerGoes) {
    StagePlayer& p = enter(5);
    ASSERT_TRUE(p.play(std::string(kStart) + kDoor + turns(1, 9) + turns(2, 2) + turns(3, 2) + " talk:8"));
    ASSERT_TRUE(p.play("answer:Search_a_little_more talk:9"));
    ASSERT_TRUE(p.play(std::string(kDoor) + " talk:19 answer:Go_up_the_stairs talk:10 talk:11 talk:12 talk:13"));
    ASSERT_TRUE(p.driver().waitForScene("LoadForGame", 15));
    EXPECT_EQ(prefs.getString("sNextStg"), "6");
    EXPECT_EQ(prefs.getString("sStage5_Comp")[5], '1');
}

// The map and the stamped slip are each handed out once a visit; the map is remembered for
// good, and a replay of the stage (the map remembered already) hands it out again.
class FindsPlay : public MortuaryPlay, public ::testing::WithParamInterface<bool> {};

TEST_P(FindsPlay, AreHandedOutOncePerVisit) {
    if (GetParam()) prefs.setInt("iItemGeted_63", 1);
    StagePlayer& p = enter(5);
    EXPECT_FALSE(held("item63")) << "stage 5 starts without the map";
    ASSERT_TRUE(p.play(std::string(kStart) + " spot:tana_Col talk:2 zoomclose talk:3"));
    EXPECT_EQ(heldCount("item63"), 1);
    EXPECT_EQ(prefs.getInt("iItemGeted_63", 0), 1);
    ASSERT_TRUE(p.play("spot:tana_Col talk:16"));
    ASSERT_TRUE(p.play("spot:sitaibukuro_Col talk:4 zoomclose talk:5"));
    ASSERT_TRUE(p.play("spot:sitaibukuro_center_Col talk:15 spot:sitaibukuro_Col talk:15"));
    EXPECT_EQ(heldCount("item63"), 1);
    EXPECT_EQ(heldCount("item65"), 1);
    ASSERT_TRUE(p.play("spot:logo talk:7"));
}

INSTANTIATE_TEST_SUITE_P(Visits, FindsPlay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Replay" : "FirstVisit"; });

// Hotspots answer only in the search mode.
TEST_F(MortuaryPlay, HotspotsWaitForTheSearch) {
    StagePlayer& p = enter(5);
    ASSERT_TRUE(p.play("wait:3 talk:1 wait:1"));
    const int before = talksShown();
    ASSERT_TRUE(p.driver().tap(stage().goBg->findChild("tana_Col")));
    p.driver().runUntil([] { return false; }, 1);
    EXPECT_EQ(talksShown(), before);
    EXPECT_FALSE(held("item63"));
}

// Without a seal made in the laboratory, item61 and item9 make it here, in either order in
// stage 5 and only as item61 on item9 in stage 6; each stage records that it made it.
struct SealCase {
    int iStage;
    const char* route;  // from the file open
    int iTalk;          // the combination's talk, 0: nothing happens
    const char* stamps;
};
void PrintTo(const SealCase& c, std::ostream* os) { *os << "stage " << c.iStage << ": " << c.route; }

class SealPlay : public Chapter5RoomPlay, public ::testing::WithParamInterface<SealCase> {};

TEST_P(SealPlay, DoctorsSealIsPiecedTogether) {
    const SealCase& c = GetParam();
    prefs.setString("sStampBreak", "000");
    StagePlayer& p = enter(c.iStage);
    ASSERT_TRUE(held("item9") && held("item61") && !held("item62"));
    ASSERT_TRUE(p.play(std::string("wait:3 talk:1 file ") + c.route));
    if (c.iTalk == 0) {
        p.driver().runUntil([] { return false; }, 1);
        EXPECT_EQ(talksShown(), 1) << "a wrong pair does nothing";
        EXPECT_TRUE(held("item61"));
        EXPECT_EQ(prefs.getString("sStampBreak"), "000");
        return;
    }
    const int closing = c.iStage == 5 ? 18 : 8;
    ASSERT_TRUE(p.play("talk:" + std::to_string(c.iTalk) + " zoomclose talk:" + std::to_string(closing)));
    EXPECT_TRUE(held("item62"));
    EXPECT_FALSE(held("item61")) << "item61 is used up";
    EXPECT_TRUE(held("item9"));
    EXPECT_EQ(prefs.getString("sStampBreak"), c.stamps);
}

INSTANTIATE_TEST_SUITE_P(Stages, SealPlay,
                         ::testing::Values(SealCase{5, "pick:item9 pick:item9 pick:item61 izoom:item9/gousei", 17, "010"},
                                           SealCase{5, "pick:item61 pick:item61 pick:item9 izoom:item61/gousei", 17, "010"},
                                           SealCase{6, "pick:item9 pick:item9 pick:item61 izoom:item9/gousei", 7, "001"},
                                           SealCase{6, "pick:item61 pick:item61 pick:item9 izoom:item61/gousei", 0, "000"}));

// The second cards: stage 5 asks the store, stage 6 the copy taken as it started; both only
// for a player holding the first card after the true ending.
struct CardCase {
    int iStage;
    char cHeld;        // the card's position in "sGalleryCard"
    bool bTrueEnding;
    bool bOffered;
};
void PrintTo(const CardCase& c, std::ostream* os) {
    *os << "stage " << c.iStage << " held '" << c.cHeld << "'" << (c.bTrueEnding ? " after the true ending" : "");
}

class SecondCardPlay : public Chapter5RoomPlay, public ::testing::WithParamInterface<CardCase> {};

TEST_P(SecondCardPlay, OfferedOnlyAfterTheFirstAndTheTrueEnding) {
    const CardCase& c = GetParam();
    const int index = c.iStage == 5 ? 4 : 7;
    const std::string object = c.iStage == 5 ? "card_naoya2" : "card_hasimoto2";
    Store store;
    store.gallery[std::size_t(index)] = c.cHeld;
    store.bTrueEnding = c.bTrueEnding;
    StagePlayer& p = enter(c.iStage, store);
    EXPECT_EQ(viewShows(object), c.bOffered);
    if (!c.bOffered) return;
    const std::string cardTalk = c.iStage == 5 ? "14" : "6";
    ASSERT_TRUE(p.play("wait:3 talk:1 search spot:" + object + " row:" + cardTalk + ".0"));
    eng::ObjRef number = stage().goCardItem ? stage().goCardItem->findChild("number") : eng::ObjRef{};
    ASSERT_TRUE(number) << "the card's pop-up shows its level";
    EXPECT_EQ(number->getComponent<eng::Sprite>()->spriteName, "gyallery_icon_flame_2");
    ASSERT_TRUE(p.play("talk:" + cardTalk));
    EXPECT_EQ(prefs.getString("sGalleryCard")[std::size_t(index)], '2');
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    EXPECT_FALSE(viewShows(object));
    EXPECT_FALSE(stage().goCardItem) << "the card's talk closes its pop-up";
}

INSTANTIATE_TEST_SUITE_P(Stages, SecondCardPlay,
                         ::testing::Values(CardCase{5, '1', true, true}, CardCase{5, '0', true, false},
                                           CardCase{5, '2', true, false}, CardCase{5, '1', false, false},
                                           CardCase{6, '1', true, true}, CardCase{6, '0', true, false},
                                           CardCase{6, '2', true, false}, CardCase{6, '1', false, false}));

// Sara wants the medicine: any other selection, or none, only has her shake her head.
TEST_F(Chapter5RoomPlay, WatchRoomGoesOnOnceSaraHasTheMedicine) {
    StagePlayer& p = enter(6);
    for (const char* part : {"yamato", "Center", "Left", "Right"}) EXPECT_TRUE(viewShows(part)) << part;
    ASSERT_TRUE(p.play("wait:3 talk:1 search spot:Center/yamatoCol talk:2"));
    ASSERT_TRUE(p.play("spot:Center/centerCol talk:3 spot:Left talk:4 spot:Right talk:4"));
    ASSERT_TRUE(p.play("pick:item22 spot:Center/yamatoCol talk:2"));
    ASSERT_TRUE(p.play("pick:item54 spot:Center/yamatoCol talk:5"));
    ASSERT_TRUE(p.driver().waitForScene("LoadForGame", 15));
    EXPECT_EQ(prefs.getString("sNextStg"), "7");
}

// Each stage to the next through the between-stages scene: stage 6 starts with the seal and
// the map stage 5 stored, stage 7 hands out the photograph and stage 8 starts with it.
TEST_F(Chapter5RoomPlay, SearchStagesLeadOnWithWhatTheyStored) {
    prefs.setString("sStampBreak", "000");
    StagePlayer& p = enter(5);
    expectOpening("huan", true);
    ASSERT_TRUE(p.play(std::string(kStart) + " spot:tana_Col talk:2 zoomclose talk:3 fileclose"));
    ASSERT_TRUE(p.play("file pick:item9 pick:item9 pick:item61 izoom:item9/gousei talk:17 zoomclose talk:18 fileclose"));
    ASSERT_TRUE(p.play(std::string("search") + kDoor + turns(1, 9) + turns(2, 2) + turns(3, 2) + " talk:8"));
    ASSERT_TRUE(p.play("answer:Go_up_the_stairs talk:10 talk:11 talk:12 talk:13"));
    ASSERT_TRUE(goOn(6));
    expectOpening("no", true);
    for (const char* item : {"item62", "item63", "item65", "item54"}) EXPECT_TRUE(held(item)) << item;
    EXPECT_FALSE(held("item61")) << "the seal was made in stage 5";
    ASSERT_TRUE(p.play("wait:3 talk:1 search pick:item54 spot:Center/yamatoCol talk:5"));
    ASSERT_TRUE(goOn(7));
    expectOpening("suiri2", false);
    EXPECT_FALSE(stage().bSerchInPossible) << "stage 7 offers no search";
    ASSERT_TRUE(p.play("wait:3 talk:1 talk:2"));
    ASSERT_TRUE(stage().goEffect) << "the floor shakes under a red flash";
    EXPECT_EQ(stage().goEffect->name(), "RedFlashOne(Clone)");
    ASSERT_TRUE(p.play("talk:3 talk:4"));
    EXPECT_TRUE(held("item64"));
    ASSERT_TRUE(p.play("zoomclose talk:5"));
    ASSERT_TRUE(goOn(8));
    EXPECT_TRUE(held("item64"));
    EXPECT_TRUE(held("item62"));
}

}  // namespace
