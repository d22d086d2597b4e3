// The laboratory escape room played by taps alone: the gloves, the flask and the sink, the
// hooked drawer, the projector's third plate, the medicine quiz whose result is stored at once,
// and the door to the next stage; wrong items refused at every lock; the corridor and the
// torture room as the earlier rooms left them.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "chapters/chapter4/LaboratoryRoom.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "stage/GameManager.h"
#include "tests/play/PrisonFloorStore.h"

namespace {

// The opening talk leads from the ladder into the laboratory, where Nagi then stands.
constexpr const char* kArrive = "wait:3 talk:46 talk:47 wait:3";
// From the arrival: the flask poured into the sink; then the key and the hook taken.
constexpr const char* kPour =
    " search spot:1/bg_kenkyu_tebukuro zoomclose talk:3 pick:item51 spot:1/bg_kenkyu_flask talk:5 zoomclose talk:6"
    " pick:item52 spot:1/bg_kenkyu_nagashi1_Col wait:3.5";
constexpr const char* kSinkFinds =
    " spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10 zoomclose talk:7"
    " spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1 zoomclose talk:8";
// The hook hung on the left drawer and the pocket watch used on it: the drawer opens.
constexpr const char* kHookedDrawer =
    " pick:item56 spot:1/bg_kenkyu_openL_Col talk:10 pick:item10 spot:1/bg_kenkyu_openL_Col talk:12 talk:13 wait:1.5";
// The bottle from the right drawer, then over to the shelf's half of the room.
constexpr const char* kBottle =
    " search spot:1/bg_kenkyu_openR_Col spot:1/bg_kenkyu_openR_Col/bg_kenkyu_openR/bg_kenkyu_kobin zoomclose";
constexpr const char* kToShelf = " fileclose spot:changeView search";

class LaboratoryPlay : public PrisonFloorStore {
protected:
    StagePlayer& enter(const std::string& gallery = "000000000", bool trueEnding = false) {
        return enterRoom(26, gallery, trueEnding ? flags(31, 32) : flags(0, 32));
    }
    Stg4_26& room() { return *dynamic_cast<Stg4_26*>(player->driver().stage()); }
    GameManager& gm() { return *player->driver().game(); }
    bool fileButtonTakesTaps() {
        auto* c = gm().goFileBtn ? gm().goFileBtn->getComponent<eng::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
    int talkCount(int talk) {
        const auto t = player->talksShown();
        return int(std::count(t.begin(), t.end(), talk));
    }
    std::pair<int, int> keys() { return {prefs.getInt("iItemGeted_53", -1), prefs.getInt("iItemGeted_54", -1)}; }
    // The quiz from the bottle at the shelf to the medicine's gain zoom, which is left open.
    bool quiz(const std::string& first, const std::string& second) {
        return player->play(" pick:item53 spot:2/yakuhindana_Col talk:19 answer:Mix_a_medicine talk:21 answer:" + first +
                            " talk:22 answer:" + second) &&
               player->driver().runUntil([&] { return held("item54"); }, 3);
    }
};

// The whole room in the order a player meets it, to the door and stage 27, in a replay after
// a play that made the right medicine.
TEST_F(LaboratoryPlay, WholeRoomSolvedByTapsToTheNextStage) {
    prefs.setInt("iItemGeted_53", 0);
    prefs.setInt("iItemGeted_54", 2);
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(kArrive));
    EXPECT_EQ(room().iNowBg, 11);
    EXPECT_TRUE(gm().goFullBody->activeInHierarchy()) << "Nagi stands in the laboratory after the arrival";
    ASSERT_TRUE(p.play("figure topic:1 talk:2 wait:1 close"));
    // Without gloves the flask stays; with them it is taken.
    ASSERT_TRUE(p.play("search spot:1/bg_kenkyu_flask talk:4 wait:1 spot:1/bg_kenkyu_nagashi1_Col talk:36 wait:1"));
    ASSERT_TRUE(p.play(std::string(kPour).substr(std::string(" search").size())));
    EXPECT_TRUE(room().bFlaskUse);
    EXPECT_FALSE(held("item52")) << "the flask is poured away";
    EXPECT_TRUE(viewShown("1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10") && viewShown("1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1"));
    // The emptied flask's selection is gone: the sink answers an empty hand again.
    ASSERT_TRUE(p.play("wait:1 spot:1/bg_kenkyu_nagashi1_Col talk:36 wait:1"));
    ASSERT_TRUE(p.play(kSinkFinds));
    EXPECT_TRUE(held("item55") && held("item56"));
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_nagashi1_Col talk:36 wait:1"));
    EXPECT_FALSE(viewShown("1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10")) << "the key is not offered twice";
    // The left drawer: no handle, then the hook; the gloves do nothing; an empty hand takes the
    // hook back without its talk again.
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col talk:9 wait:1 pick:item56 spot:1/bg_kenkyu_openL_Col talk:10 wait:1"));
    EXPECT_TRUE(room().bFookUse && viewShown("1/bg_kenkyu_fook2"));
    ASSERT_TRUE(p.play("pick:item51 spot:1/bg_kenkyu_openL_Col talk:11 wait:1"));
    EXPECT_TRUE(held("item51")) << "the gloves stay for later";
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col zoomclose wait:1"));
    EXPECT_FALSE(room().bFookUse);
    EXPECT_TRUE(held("item56"));
    EXPECT_EQ(talkCount(8), 1);
    ASSERT_TRUE(p.play(kHookedDrawer));
    EXPECT_TRUE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL/bg_kenkyu_flame"));
    EXPECT_FALSE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL/card_kusama2")) << "no card before the true ending";
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col/bg_kenkyu_openL/bg_kenkyu_flame zoomclose talk:14 wait:1"));
    // From now on the drawer slides shut and open.
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col"));
    EXPECT_FALSE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL"));
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col"));
    EXPECT_TRUE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL"));
    EXPECT_FALSE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL/bg_kenkyu_flame"));
    ASSERT_TRUE(p.play("pick:item57 pick:item57 izoom:item57/investigate talk:15 wait:1"));
    // The projector: the two plates out (the corridor goes dark, the wall shows nothing), the
    // third plate in (light again, the new picture).
    ASSERT_TRUE(p.play("fileclose move:tika7_rougoku wait:3 search"));
    EXPECT_TRUE(viewShown("bg_gorrelrouka_hikari"));
    EXPECT_FALSE(viewShown("ereveter"));
    ASSERT_TRUE(p.play("spot:rouka/Zm_kabe zoom:kabe talk:39 wait:1 zoomback spot:rouka/Zm_eisyaki zoom:plate1Col talk:40 wait:1"));
    EXPECT_TRUE(room().bPlateOFF);
    EXPECT_FALSE(viewShown("bg_gorrelrouka_hikari"));
    EXPECT_FALSE(zoomShown("plate1Col/plate1") || zoomShown("itemImg/hikari"));
    ASSERT_TRUE(p.play("zoomback spot:rouka/Zm_kabe wait:1"));
    EXPECT_FALSE(room().goZmBg) << "the dark wall opens no zoom";
    ASSERT_TRUE(p.play("spot:rouka/Zm_eisyaki pick:item57 zoom:plate2Col talk:48 wait:1"));
    EXPECT_TRUE(room().bPlate3In && viewShown("bg_gorrelrouka_hikari"));
    EXPECT_FALSE(held("item57"));
    ASSERT_TRUE(p.play("zoomback spot:rouka/Zm_kabe"));
    EXPECT_TRUE(zoomShown("kabe3"));
    ASSERT_TRUE(p.play("zoom:kabe talk:17 wait:1 zoomback"));
    // The bottle, written at once as the latest result; the quiz right twice.
    ASSERT_TRUE(p.play(std::string("fileclose move:tika9_kenkyusitu wait:3") + kBottle));
    EXPECT_EQ(keys(), std::make_pair(1, 0)) << "the bottle taken again is the latest result";
    ASSERT_TRUE(p.play(kToShelf));
    ASSERT_TRUE(quiz("Jar_four", "Jar_three"));
    EXPECT_EQ(keys(), std::make_pair(0, 2)) << "the result is stored before the medicine's zoom is closed";
    EXPECT_FALSE(held("item53"));
    EXPECT_FALSE(fileButtonTakesTaps());
    ASSERT_TRUE(p.play("zoomclose talk:23 wait:1"));
    EXPECT_TRUE(fileButtonTakesTaps());
    ASSERT_TRUE(p.play("pick:item54 pick:item54 izoom:item54/investigate talk:24 wait:1"));
    // The door: an empty hand and the wrong item are refused; the key opens it; staying keeps
    // the player here.
    ASSERT_TRUE(p.play("spot:2/tobira_Col talk:25 wait:1 pick:item51 spot:2/tobira_Col talk:25 wait:1"));
    EXPECT_FALSE(room().bTobiraOpen);
    EXPECT_TRUE(held("item51"));
    ASSERT_TRUE(p.play("pick:item55 spot:2/tobira_Col talk:26 answer:Stay_a_little_longer talk:28"));
    EXPECT_TRUE(room().bTobiraOpen);
    EXPECT_FALSE(held("item55"));
    ASSERT_TRUE(p.play("wait:1 spot:2/tobira_Col talk:45 answer:Leave talk:27"));
    expectResult(26, 27);
    EXPECT_EQ(keys(), std::make_pair(0, 2));
}

// Declining at the shelf changes nothing. Every pair of quiz answers in turn, the medicine
// poured into the sink after each (the bottle comes back and the keys return to 1 and 0):
// only the fourth then the third jar count as right, and each answer replaces the last.
TEST_F(LaboratoryPlay, QuizStoresTwoOnlyForTheRightPairAndPouringItAwayStartsAgain) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kArrive) + kBottle + kToShelf));
    ASSERT_TRUE(p.play("pick:item53 spot:2/yakuhindana_Col talk:19 answer:Not_now talk:20 wait:1"));
    EXPECT_EQ(keys(), std::make_pair(1, 0));
    struct Case {
        const char *first, *second;
        int result;
    };
    for (const Case c : {Case{"Jar_four", "Jar_two", 1}, Case{"Jar_four", "Jar_three", 2}, Case{"Jar_one", "Jar_three", 1},
                         Case{"Jar_three", "Jar_four", 1}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        ASSERT_TRUE(quiz(c.first, c.second));
        EXPECT_EQ(keys(), std::make_pair(0, c.result));
        EXPECT_FALSE(room().bYakuhinQuestion1 || room().bYakuhinQuestion2);
        ASSERT_TRUE(p.play("zoomclose talk:23 wait:1 fileclose spot:changeView search pick:item54 spot:1/bg_kenkyu_nagashi1_Col"));
        ASSERT_TRUE(p.driver().runUntil([&] { return held("item53"); }, 5));
        EXPECT_FALSE(held("item54"));
        EXPECT_EQ(keys(), std::make_pair(1, 0));
        ASSERT_TRUE(p.play("zoomclose wait:1" + std::string(kToShelf)));
    }
}

// The second card lies in the left drawer only once the first is held and the true ending
// has been seen; taken, it is marked and not shown again. A stage left without touching the
// bottle leaves the medicine's keys as a replay found them.
TEST_F(LaboratoryPlay, SecondCardOfferedOnlyAfterTheTrueEnding) {
    prefs.setInt("iItemGeted_53", 0);
    prefs.setInt("iItemGeted_54", 2);
    StagePlayer& p = enter("0000001000", true);
    ASSERT_TRUE(p.play(std::string(kArrive) + kPour + kSinkFinds + kHookedDrawer));
    ASSERT_TRUE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL/card_kusama2"));
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col/bg_kenkyu_openL/card_kusama2 talk:29 wait:1"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[6], '2');
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    EXPECT_FALSE(room().goCardItem) << "the card's talk removes its pop-up";
    ASSERT_TRUE(p.play("spot:1/bg_kenkyu_openL_Col spot:1/bg_kenkyu_openL_Col"));
    EXPECT_FALSE(viewShown("1/bg_kenkyu_openL_Col/bg_kenkyu_openL/card_kusama2"));
    ASSERT_TRUE(p.play(std::string(kToShelf) + " pick:item55 spot:2/tobira_Col talk:26 answer:Leave talk:27"));
    expectResult(26, 27);
    EXPECT_EQ(keys(), std::make_pair(0, 2));
}

// What Nagi says to what she is shown, and the places that only answer with a talk, in every
// part of the floor.
TEST_F(LaboratoryPlay, NagiAndTheTalkOnlyPlacesAnswer) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kArrive) +
                       " search spot:1/bg_kenkyu_tebukuro zoomclose talk:3 pick:item51 spot:1/bg_kenkyu_flask talk:5"
                       " zoomclose talk:6 wait:1 fileclose"));
    struct Shown {
        const char* route;  // to the selection in the file
        const char* item;
        int talk;
    };
    for (const Shown& s : {Shown{"file", "item52", 42}, Shown{"", "item1", 44},
                           Shown{"fileclose search pick:item52 spot:1/bg_kenkyu_nagashi1_Col wait:3.5"
                                 " spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10 zoomclose talk:7 wait:1 fileclose file",
                                 "item55", 43}}) {
        SCOPED_TRACE(s.item);
        ASSERT_TRUE(p.play(std::string(s.route) + " wait:1 pick:" + s.item + " figure talk:" + std::to_string(s.talk) +
                           " wait:1 figure wait:1"));
    }
    struct Spot {
        const char* route;  // to the place, search open
        const char* spot;
        int talk;
    };
    for (const Spot& s : {Spot{"fileclose spot:changeView search", "2/jikkenkigu_Col", 35},
                          Spot{"fileclose move:tika7_rougoku wait:3 search", "rouka/Zm_wall_Col", 34},
                          Spot{"spot:rouka/gorrel_left wait:2", "left/bgLeftRow/bg_gorrelnai_box", 33},
                          Spot{"", "ori/oriCol", 37},
                          Spot{"spot:back wait:2 spot:rouka/gorrel_right talk:38 answer:Step_into_the_cell wait:3",
                               "right/bgRightRow/bg_denkyu_Col", 31}}) {
        SCOPED_TRACE(s.spot);
        ASSERT_TRUE(p.play(std::string(s.route) + " spot:" + s.spot + " talk:" + std::to_string(s.talk) + " wait:1"));
    }
}

// The corridor and the torture room show the earlier rooms solved: the padlock stands open
// at 5-1-2 and its wheels turn nothing, the shelf's screws are out, the levers stand set and
// take no taps, the wooden key and the axe are gone, the sound buttons only click, the
// gramophone holds its record.
TEST_F(LaboratoryPlay, EarlierRoomsStandSolved) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kArrive) + " move:tika7_rougoku wait:3 search spot:rouka/gorrel_right talk:38"));
    ASSERT_TRUE(p.play("answer:Step_into_the_cell wait:3 spot:right/bgRightRow/bg_bed_Col talk:30 wait:1"));
    EXPECT_TRUE(viewShown("right/512/bg_gorrelnai_512"));
    const auto wheels = [&] { return wheel(1) + " " + wheel(2) + " " + wheel(3); };
    ASSERT_TRUE(p.play("spot:right/bgRightRow/Zm_TanaLock zoom:num/1 zoom:num/2 zoom:num/2"));
    EXPECT_EQ(wheels(), "bg_ookawa1_zmkaigalock5 bg_ookawa1_zmkaigalock1 bg_ookawa1_zmkaigalock2");
    ASSERT_TRUE(p.play("zoomback spot:right/bgRightRow/Zm_TanaLock"));
    EXPECT_EQ(wheels(), "bg_ookawa1_zmkaigalock5 bg_ookawa1_zmkaigalock1 bg_ookawa1_zmkaigalock2");
    EXPECT_EQ(room().iDaiyaruCounterOne + room().iDaiyaruCounterTwo + room().iDaiyaruCounterThree, 0);
    EXPECT_FALSE(world().log.engineHas("setDaiyaruNum2 has no receiver")) << "the wheels reach the room";
    ASSERT_TRUE(p.play("zoomback spot:back wait:2 spot:rouka/Zm_kabenotana"));
    EXPECT_FALSE(zoomShown("negi1") || zoomShown("smailkey")) << "the screws and the key are out";
    ASSERT_TRUE(p.play("zoom:bg_gorrelrouka_zmtana_huta"));
    EXPECT_FALSE(zoomShown("bg_gorrelrouka_zmtana_huta"));
    ASSERT_TRUE(p.play("zoomback fileclose move:tika8_goumonsitu wait:3 search"));
    EXPECT_TRUE(viewShown("bg_goumon_kigu2") && viewShown("bg_goumon_record2"));
    EXPECT_FALSE(viewShown("bg_goumon_kigu1"));
    ASSERT_TRUE(p.play("spot:Zm_kabelever_Col"));
    for (int lever = 1; lever <= 3; ++lever) {
        auto* c = room().goZmBg->findChild("lever" + std::to_string(lever) + "/2")->getComponent<eng::BoxCollider>();
        EXPECT_FALSE(c->enabled()) << "lever " << lever;
    }
    EXPECT_FLOAT_EQ(room().goZmBg->findChild("lever2/lever")->localPosition.y, 126.0f);
    EXPECT_FLOAT_EQ(room().goZmBg->findChild("lever3/lever")->localPosition.y, 84.0f);
    ASSERT_TRUE(p.play("zoomback spot:Zm_woodKey_Col"));
    EXPECT_FALSE(zoomShown("Mask/woodKey/key")) << "the wooden key was taken";
    EXPECT_FLOAT_EQ(room().goZmBg->findChild("Mask/woodKey")->localPosition.y, 22.8f);
    ASSERT_TRUE(p.play("zoomback spot:Zm_ono_Col"));
    EXPECT_FALSE(zoomShown("ono/negi1") || zoomShown("ono/negi2") || zoomShown("ono")) << "the axe and its screws are gone";
    ASSERT_TRUE(p.play("zoomback spot:Zm_sankakumokuba_daiyaru_Col zoom:sound3 zoomback spot:Zm_tikuonki_col"));
    EXPECT_TRUE(zoomShown("record2"));
    ASSERT_TRUE(p.play("zoomback spot:Zm_tejyou_Col zoom:Zm_tejyou talk:41"));
    const auto& trace = world().log.trace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound kati3"), 1);
}

}  // namespace
