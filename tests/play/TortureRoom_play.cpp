// The torture room played by taps alone: the doll, the levers, the wooden key, the drawer and
// its record, the gramophone, the sound buttons, the axe's screws, the axe and the doll
// combined and split, to the next room; wrong codes and wrong items refused on the way.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter4/TortureRoom.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/Widget.h"
#include "stage/GameManager.h"
#include "tests/play/PrisonFloorStore.h"

namespace {

// The room's chain, each step from where the one before left off.
const char* const kIntoTheRoom = "wait:3 talk:1 talk:2 wait:2 search";
const char* const kDoll = "pick:item1 spot:bg_goumon_doll talk:5 zoomclose talk:6 wait:1";
const char* const kLevers = "spot:Zm_kabelever_Col zoom:lever2/pos4 wait:1 zoom:lever3/pos3 talk:11 wait:1";
const char* const kWoodKey = "spot:Zm_woodKey_Col zoom:Mask/woodKey/key zoomclose talk:12 wait:1";
const char* const kDrawer = "pick:item45 spot:Zm_sankaku_righthikidasi talk:14 zoomclose talk:15 wait:1";
const char* const kRecord = "spot:Zm_tikuonki_col pick:item46 zoom:Zm_tikuonki talk:17 wait:1 zoomback";
const char* const kSoundCode = " zoom:sound2 zoom:sound1 zoom:sound3 zoom:sound2 zoom:sound3 zoom:sound1";
const char* const kHorse = "talk:18 zoomclose talk:19 wait:1";
const char* const kAxe = "spot:Zm_ono_Col pick:item47 zoom:ono/negi1 wait:1.5 zoom:ono/negi2 wait:1.5 zoom:ono talk:22 "
                         "zoomclose talk:23 wait:1 zoomback";

class TortureRoomPlay : public PrisonFloorStore {
protected:
    // The store of a player who has just cleared the prison floor.
    StagePlayer& enter(const std::string& gallery = "000000000", const std::string& comp5 = flags(0, 32)) {
        return enterRoom(25, gallery, comp5);
    }
    Stg4_25& room() { return *dynamic_cast<Stg4_25*>(player->driver().stage()); }
    float leverHeight(int n) {
        eng::ObjRef o = room().goZmBg ? room().goZmBg->findChild("lever" + std::to_string(n) + "/lever") : eng::ObjRef{};
        return o ? o->localPosition.y : -1;
    }
    bool blocked() {
        GameManager* gm = room().GC_GameManager.get();
        return gm && gm->goAllNotActive && gm->goAllNotActive->activeSelf();
    }
    static bool recordPlaying() { return AudioManager::instance()->isPlaySound("record"); }
    std::vector<int> talks() { return player->talksShown(); }
};

// The whole room, every device in turn, to the laboratory.
TEST_F(TortureRoomPlay, WholeRoomSolvedByTapsToTheLaboratory) {
    StagePlayer& p = enter();
    EXPECT_EQ(room().iNowBg, 9) << "the room opens at the elevator the player came down in";
    EXPECT_TRUE(viewShown("ereveter/bgEreveter") && viewShown("ereveter/btnPanelRight"));
    EXPECT_EQ(AppManager::instance()->strBGMName, "no");
    ASSERT_TRUE(p.play(kIntoTheRoom));
    EXPECT_TRUE(room().bCharaStandBg) << "Nagi stands beside the player after the first talks";
    EXPECT_EQ(room().iNowBg, 10) << "the script leads from the elevator into the torture room";
    ASSERT_TRUE(p.play(kDoll));
    EXPECT_TRUE(held("item44"));
    EXPECT_FALSE(viewShown("bg_goumon_doll"));
    ASSERT_TRUE(p.play(kLevers));
    EXPECT_TRUE(room().bLeverOpen);
    EXPECT_TRUE(viewShown("bg_goumon_kigu2") && !viewShown("bg_goumon_kigu1")) << "the key stands out of the wall";
    ASSERT_TRUE(p.play(kWoodKey));
    EXPECT_TRUE(held("item45"));
    EXPECT_FALSE(viewShown("bg_goumon_kigu2/key"));
    ASSERT_TRUE(p.play(kDrawer));
    EXPECT_FALSE(held("item45")) << "the key stays in the drawer's lock";
    EXPECT_TRUE(held("item46"));
    EXPECT_FALSE(viewShown("Zm_sankaku_righthikidasi/bg_goumon_open2/bg_goumon_open2_record"));
    ASSERT_TRUE(p.play(kRecord));
    EXPECT_TRUE(room().bRecordPutTikuonki);
    EXPECT_FALSE(held("item46"));
    ASSERT_TRUE(p.play(std::string("spot:Zm_sankakumokuba_daiyaru_Col") + kSoundCode + " " + kHorse));
    EXPECT_TRUE(viewShown("bg_goumon_open"));
    EXPECT_TRUE(held("item47"));
    // The axe's screws turn out and fade, and stay out of the reopened zoom.
    const auto screw = [&](int n) { return room().goZmBg->findChild("ono/negi" + std::to_string(n)); };
    ASSERT_TRUE(p.play("spot:Zm_ono_Col pick:item47 zoom:ono/negi1"));
    EXPECT_TRUE(screw(1)->getComponent<eng::TweenRotation>()->enabled()) << "screw 1 does not turn";
    ASSERT_TRUE(p.play("wait:1.5 zoom:ono/negi2 wait:1.5"));
    for (int n : {1, 2}) EXPECT_FLOAT_EQ(screw(n)->getComponent<eng::Widget>()->alpha(), 0.0f) << "screw " << n;
    ASSERT_TRUE(p.play("zoomback spot:Zm_ono_Col"));
    for (int n : {1, 2}) EXPECT_FALSE(screw(n)->activeSelf()) << "screw " << n << " back in the reopened zoom";
    ASSERT_TRUE(p.play("zoom:ono talk:22 zoomclose talk:23 wait:1 zoomback"));
    EXPECT_TRUE(held("item48") && held("item47")) << "the rod that turned the screws is kept";
    EXPECT_FALSE(viewShown("Zm_ono_Col/bg_goumon_ono"));
    // The axe splits the doll, whichever of the two is zoomed.
    ASSERT_TRUE(p.play("pick:item44 pick:item44 pick:item48 izoom:item44/gousei zoomclose talk:24 wait:1"));
    EXPECT_TRUE(held("item49"));
    EXPECT_FALSE(held("item44") || held("item48"));
    ASSERT_TRUE(p.play("pick:item49 pick:item49 izoom:item49/bunri zoomclose talk:25"));
    EXPECT_TRUE(held("item50") && !held("item49"));
    expectResult(25, 26);
}

// The doll and the axe combine in the other order too: the doll selected, the axe zoomed.
TEST_F(TortureRoomPlay, AxeZoomedWithTheDollSelectedAlsoSplitsTheDoll) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " " + kDoll + " " + kLevers + " " + kWoodKey + " " + kDrawer + " " +
                       kRecord + " spot:Zm_sankakumokuba_daiyaru_Col" + kSoundCode + " " + kHorse + " " + kAxe));
    ASSERT_TRUE(p.play("pick:item48 pick:item48 pick:item44 izoom:item48/gousei zoomclose talk:24"));
    EXPECT_TRUE(held("item49"));
    EXPECT_FALSE(held("item44") || held("item48"));
}

// The lever table: lever 1 starts right; 1, 4 and 3 free the key, any other setting does not.
struct LeverCase {
    const char* name;
    const char* moves;  // lever/position taps, in order
    bool bOpen;
};
const LeverCase kLeverCases[] = {
    {"LeverOneUntouched", "2/pos4 3/pos3", true},
    {"LeverOneMovedAway", "1/pos2 2/pos4 3/pos3", false},
    {"LeverOneMovedAwayAndBack", "1/pos2 2/pos4 3/pos3 1/pos1", true},
    {"LeverThreeWrong", "2/pos4 3/pos2", false},
    {"LeverTwoWrong", "2/pos3 3/pos3", false},
    {"LeverTwoCorrectedLast", "3/pos3 2/pos1 2/pos4", true},
};

void PrintTo(const LeverCase& c, std::ostream* os) { *os << c.name; }

class TortureRoomLevers : public TortureRoomPlay, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(TortureRoomLevers, FreeTheKeyOnlyAtOneFourThree) {
    const LeverCase& c = GetParam();
    StagePlayer& p = enter();
    std::string route = std::string(kIntoTheRoom) + " spot:Zm_kabelever_Col";
    const std::string moves = c.moves;
    for (std::size_t at = 0, next; at < moves.size(); at = next + 1) {
        next = std::min(moves.find(' ', at), moves.size());
        route += " zoom:lever" + moves.substr(at, next - at) + " wait:1";
    }
    ASSERT_TRUE(p.play(route));
    EXPECT_EQ(room().bLeverOpen, c.bOpen);
    if (c.bOpen) {
        ASSERT_TRUE(p.play("talk:11"));
        EXPECT_TRUE(viewShown("bg_goumon_kigu2"));
    } else {
        EXPECT_FALSE(blocked()) << "a wrong setting gives the levers back";
        EXPECT_TRUE(room().goZmBg) << "the lever zoom stays open";
    }
}

INSTANTIATE_TEST_SUITE_P(Room, TortureRoomLevers, ::testing::ValuesIn(kLeverCases),
                         [](const ::testing::TestParamInfo<LeverCase>& i) { return std::string(i.param.name); });

// How far a lever travels sets how long it moves and how long the room waits after it.
TEST_F(TortureRoomPlay, LeverTravelSetsItsTimeAndTheWaitAfterIt) {
    struct Case {
        const char* tap;
        float fHeight, fDuration, fInterval;
    };
    const Case cases[] = {{"lever2/pos4", 126, 1.5f, 0.9f},  // three steps up
                          {"lever2/pos2", 42, 1.0f, 0.6f},   // two steps down
                          {"lever2/pos1", 0, 0.5f, 0.3f},    // one step
                          {"lever2/pos1", 0, 0.5f, 0.3f}};   // none
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " spot:Zm_kabelever_Col"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(p.play(std::string("zoom:") + c.tap + " wait:0.2"));
        EXPECT_FLOAT_EQ(room().fInterval, c.fInterval);
        auto* tween = room().goZmBg->findChild("lever2/lever")->getComponent<eng::TweenPosition>();
        EXPECT_FLOAT_EQ(tween->duration, c.fDuration);
        EXPECT_TRUE(blocked()) << "the levers wait while one moves";
        ASSERT_TRUE(p.play("wait:" + std::to_string(c.fInterval)));
        EXPECT_FALSE(blocked());
        ASSERT_TRUE(p.play("wait:1.5"));
        EXPECT_FLOAT_EQ(leverHeight(2), c.fHeight);
    }
    EXPECT_EQ(room().strBeforLeverNum, "2");
}

// A lever zoom opened again shows the levers where its picture has them, and the puzzle
// counts them from there: a lever set before the zoom was left must be set again.
TEST_F(TortureRoomPlay, ReopenedLeverZoomCountsTheLeversItShows) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " spot:Zm_kabelever_Col zoom:lever2/pos4 wait:2 zoomback"));
    ASSERT_TRUE(p.play("spot:Zm_kabelever_Col"));
    EXPECT_FLOAT_EQ(leverHeight(2), 0);
    ASSERT_TRUE(p.play("zoom:lever3/pos3 wait:1"));
    EXPECT_FALSE(room().bLeverOpen) << "lever 2 shows at 1 again";
    ASSERT_TRUE(p.play("zoom:lever2/pos4 talk:11 wait:1"));
    EXPECT_TRUE(room().bLeverOpen);
    // Once solved the levers show 1, 4, 3; a further move animates and frees nothing again.
    ASSERT_TRUE(p.play("spot:Zm_kabelever_Col"));
    EXPECT_FLOAT_EQ(leverHeight(1), 0);
    EXPECT_FLOAT_EQ(leverHeight(2), 126);
    EXPECT_FLOAT_EQ(leverHeight(3), 84);
    ASSERT_TRUE(p.play("zoom:lever1/pos3 wait:3"));
    EXPECT_FALSE(blocked());
    EXPECT_EQ(std::string(room().goZmBg->name()), "Zm_kabelever(Clone)") << "the key's sequence does not replay";
    EXPECT_FLOAT_EQ(leverHeight(1), 84);
}

// The sound buttons: presses before the code do not matter, and a zoom reset between presses
// starts the code afresh.
struct SoundCase {
    const char* name;
    const char* presses;  // "|" leaves the zoom and opens it again
    bool bOpen;
};
const SoundCase kSoundCases[] = {
    {"PressesBeforeTheCode", "2 1 3 2 3 1", true},
    {"CodeCutShort", "1 3 2 3", false},
    {"ZoomLeftMidCode", "1 3 2 | 3 1", false},
    {"WholeCodeAfterAReset", "1 3 | 1 3 2 3 1", true},
    {"OneWrongPress", "3 1 3 2 3 3", false},
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class TortureRoomSounds : public TortureRoomPlay, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(TortureRoomSounds, OpenTheHorseOnlyOnTheWholeCodeInOneVisit) {
    const SoundCase& c = GetParam();
    StagePlayer& p = enter();
    std::string route = std::string(kIntoTheRoom) + " spot:Zm_sankakumokuba_daiyaru_Col";
    for (char ch : std::string(c.presses)) {
        if (ch == '|') route += " zoomback spot:Zm_sankakumokuba_daiyaru_Col";
        if (ch >= '1' && ch <= '3') route += std::string(" zoom:sound") + ch;
    }
    ASSERT_TRUE(p.play(route + " wait:0.5"));
    EXPECT_EQ(room().bSoungGimikOpen, c.bOpen);
    if (c.bOpen) {
        ASSERT_TRUE(p.play(kHorse));
        EXPECT_TRUE(viewShown("bg_goumon_open"));
        EXPECT_TRUE(held("item47"));
    } else {
        EXPECT_TRUE(room().goZmBg) << "the horse stays shut and its zoom open";
    }
}

INSTANTIATE_TEST_SUITE_P(Room, TortureRoomSounds, ::testing::ValuesIn(kSoundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& i) { return std::string(i.param.name); });

// The horse opens behind the blocker: from the code's last press to its talk nothing else
// takes a tap.
TEST_F(TortureRoomPlay, TheHorseOpensBehindTheBlocker) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " spot:Zm_sankakumokuba_daiyaru_Col" + kSoundCode));
    for (double t = 0; t < 1.9; t += 0.3) {
        EXPECT_TRUE(blocked()) << t << " s after the code";
        p.driver().runUntil([] { return false; }, 0.3);
    }
    ASSERT_TRUE(p.play(kHorse));
    EXPECT_TRUE(held("item47"));
}

// The gramophone plays the record in a loop while its zoom is open, and stops when it closes.
TEST_F(TortureRoomPlay, GramophonePlaysTheRecordOnlyWhileItsZoomIsOpen) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " spot:Zm_tikuonki_col zoom:Zm_tikuonki talk:16 wait:1"));
    EXPECT_FALSE(recordPlaying());
    ASSERT_TRUE(p.play(std::string("zoomback ") + kDoll + " " + kLevers + " " + kWoodKey + " " + kDrawer +
                       " spot:Zm_tikuonki_col pick:item46 zoom:Zm_tikuonki row:17.0"));
    EXPECT_TRUE(recordPlaying());
    ASSERT_TRUE(p.play("talk:17 wait:1 zoomback"));
    EXPECT_FALSE(recordPlaying());
    ASSERT_TRUE(p.play("spot:Zm_tikuonki_col wait:2"));
    const std::size_t talksBefore = talks().size();
    EXPECT_TRUE(recordPlaying()) << "the record plays again as its zoom opens";
    EXPECT_TRUE(zoomShown("record2"));
    ASSERT_TRUE(p.play("zoom:Zm_tikuonki wait:1"));
    EXPECT_EQ(talks().size(), talksBefore) << "nothing more to do with the record on";
    ASSERT_TRUE(p.play("zoomback"));
    EXPECT_FALSE(recordPlaying());
    // Closing the search with the zoom open stops it as well.
    ASSERT_TRUE(p.play("spot:Zm_tikuonki_col wait:1"));
    EXPECT_TRUE(recordPlaying());
    ASSERT_TRUE(p.play("fileclose wait:1"));
    EXPECT_FALSE(room().goZmBg);
    EXPECT_FALSE(recordPlaying());
}

// The drawer: locked without the key; after its first opening and one closing it toggles, and
// offers the second gallery card only to a player who holds the first and has seen the true
// ending, and only until it is taken.
struct CardCase {
    const char* name;
    const char* gallery;
    bool bTrueEnding;
    bool bCard;
};
const CardCase kCardCases[] = {{"FirstCardAndTrueEnding", "001000000", true, true},
                               {"FirstCardWithoutTrueEnding", "001000000", false, false},
                               {"NoCardYet", "000000000", true, false},
                               {"SecondCardOwned", "002000000", true, false}};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class TortureRoomDrawer : public TortureRoomPlay, public ::testing::WithParamInterface<CardCase> {};

TEST_P(TortureRoomDrawer, OffersTheSecondCardOnlyAfterTheTrueEnding) {
    const CardCase& c = GetParam();
    StagePlayer& p = enter(c.gallery, c.bTrueEnding ? flags(31, 32) : flags(0, 32));
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " spot:Zm_sankaku_righthikidasi talk:13 wait:1"));
    ASSERT_TRUE(p.play(std::string(kDoll) + " " + kLevers + " " + kWoodKey + " " + kDrawer));
    ASSERT_TRUE(p.play("spot:Zm_sankaku_righthikidasi"));
    EXPECT_FALSE(viewShown("Zm_sankaku_righthikidasi/bg_goumon_open2"));
    EXPECT_TRUE(room().bGallaryPossible);
    ASSERT_TRUE(p.play("spot:Zm_sankaku_righthikidasi"));
    EXPECT_TRUE(viewShown("Zm_sankaku_righthikidasi/bg_goumon_open2"));
    EXPECT_EQ(viewShown("Zm_sankaku_righthikidasi/bg_goumon_open2/card_yamato2"), c.bCard);
    if (!c.bCard) return;
    ASSERT_TRUE(p.play("spot:Zm_sankaku_righthikidasi/bg_goumon_open2/card_yamato2 talk:26 wait:1"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[2], '2');
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    EXPECT_TRUE(room().bCardItem2);
    EXPECT_FALSE(room().goCardItem) << "the card's pop-up goes with its talk";
    ASSERT_TRUE(p.play("spot:Zm_sankaku_righthikidasi spot:Zm_sankaku_righthikidasi"));
    EXPECT_TRUE(viewShown("Zm_sankaku_righthikidasi/bg_goumon_open2"));
    EXPECT_FALSE(viewShown("Zm_sankaku_righthikidasi/bg_goumon_open2/card_yamato2")) << "taken once, gone";
}

INSTANTIATE_TEST_SUITE_P(Room, TortureRoomDrawer, ::testing::ValuesIn(kCardCases),
                         [](const ::testing::TestParamInfo<CardCase>& i) { return std::string(i.param.name); });

// Wrong items and early taps: each answered by its talk, nothing gained or lost.
TEST_F(TortureRoomPlay, WrongItemsAndEarlyTapsAreAnsweredWithTalks) {
    StagePlayer& p = enter();
    // Outside the search the room's hotspots do nothing (the axe lies under Nagi, who stands).
    ASSERT_TRUE(p.play("wait:3 talk:1 talk:2 wait:2 spot:bg_goumon_doll spot:Zm_tejyou_Col wait:1"));
    EXPECT_EQ(talks().size(), 2u);
    EXPECT_FALSE(room().goZmBg);
    ASSERT_TRUE(p.play("search"));
    ASSERT_TRUE(p.play("spot:bg_goumon_doll talk:4 wait:1 spot:Zm_tejyou_Col zoom:Zm_tejyou talk:8 wait:1 zoomback"));
    // The wooden key before the levers: the zoom closes on talk 9, or 10 with the key ring.
    ASSERT_TRUE(p.play("spot:Zm_woodKey_Col zoom:Zm_woodKey talk:9 wait:1"));
    EXPECT_FALSE(room().goZmBg);
    ASSERT_TRUE(p.play("spot:Zm_woodKey_Col pick:item1 zoom:Mask/woodKey/key talk:10 wait:1"));
    ASSERT_TRUE(p.play("spot:Zm_woodKey_Col zoom:Mask/woodKey/key talk:9 wait:1"));
    EXPECT_FALSE(room().bItem45Get);
    // An item looked at over the wooden key's zoom hides that zoom until the item's closes.
    ASSERT_TRUE(p.play("spot:Zm_woodKey_Col pick:item1 pick:item1"));
    EXPECT_FALSE(room().goZmBg->activeSelf());
    ASSERT_TRUE(p.play("zoomclose"));
    EXPECT_TRUE(room().goZmBg->activeSelf());
    ASSERT_TRUE(p.play("zoom:Zm_woodKey talk:9 wait:1"));
    // The axe: its talk, the screwdriver that does not fit, a screw that will not turn.
    ASSERT_TRUE(p.play("spot:Zm_ono_Col zoom:ono talk:20 wait:1 pick:item37 zoom:ono talk:21 wait:1"));
    ASSERT_TRUE(p.play("pick:item37 zoom:ono/negi1 talk:21 wait:1 pick:item1 zoom:ono/negi1 wait:1.5"));
    EXPECT_FALSE(room().bNegi1Remove);
    ASSERT_TRUE(p.play("zoomback"));
    // Nagi: her topic, the doll shown to her, anything else.
    // The sword is still picked from the screw: a tap on its icon again would open its zoom.
    ASSERT_TRUE(p.play("spot:bg_goumon_doll talk:5 zoomclose talk:6 wait:1 fileclose wait:1 figure topic:1 talk:3 wait:1"));
    ASSERT_TRUE(p.play("close file pick:item44 figure talk:27 wait:1"));
    ASSERT_TRUE(p.play("pick:item9 figure talk:28 wait:1"));
    EXPECT_TRUE(held("item44") && held("item9"));
}

// The key ring with the doll opens only a talk, whichever of the two is zoomed, and so does
// the doll's use control with the key ring selected.
TEST_F(TortureRoomPlay, KeyRingWithTheDollOnlyTalks) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string(kIntoTheRoom) + " " + kDoll));
    ASSERT_TRUE(p.play("pick:item44 pick:item44 pick:item1 izoom:item44/gousei talk:7 wait:1"));
    ASSERT_TRUE(p.play("pick:item1 pick:item1 pick:item44 izoom:item1/gousei talk:7 wait:1"));
    ASSERT_TRUE(p.play("pick:item44 pick:item44 pick:item1 izoom:item44/use talk:7 wait:1"));
    EXPECT_TRUE(held("item44") && held("item1"));
    EXPECT_FALSE(held("item49"));
}

}  // namespace
