// The laboratory search played by taps alone: the two rooms and their people, the door's
// two-handle lock, the watch's hands set before or after the memo is found, the chain of
// items to the stamp and its record, the soft ground, and the back door's question leading
// on to the next stage.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter5/LabSearch.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

namespace {

using Items = std::vector<std::string>;

std::string flags(int ones, int length) { return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0'); }

std::string repeat(const std::string& step, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += " " + step;
    return r;
}

std::string presses(const std::string& side, int n) { return repeat("zoom:btn" + side, n); }

// From the laboratory into the cultivation room with the search open.
const char* kToCultivation = "move:tika10_saibaisitu wait:3 search";
// The lock from its start: six turns of the left handle, four of the right.
const std::string kOpenLock = "spot:tap_Door" + presses("Left", 6) + presses("Right", 4) + " talk:21";

class LabSearchPlay : public eng::test::GameTest {
protected:
    StagePlayer& enter(const std::string& stamp = "") {
        // A player who took chapter 4 into chapter 5 and has cleared its stages up to 3.
        struct Chapter {
            int cleared, length;
        };
        const Chapter chapters[] = {{28, 28}, {35, 35}, {32, 32}, {29, 37}, {4, 32}};
        for (int c = 1; c <= 5; ++c)
            prefs.setString("sStage" + std::to_string(c) + "_Comp", flags(chapters[c - 1].cleared, chapters[c - 1].length));
        prefs.setString("sStage5_Lock_Open", flags(5, 32));
        if (!stamp.empty()) prefs.setString("sStampBreak", stamp);
        auto& w = startGame();
        player = std::make_unique<StagePlayer>(w);
        EXPECT_TRUE(player->enter(5, 4)) << "stage 5_4 did not start";
        start = room().listStrItem;
        return *player;
    }
    Stg5_4& room() { return *dynamic_cast<Stg5_4*>(player->driver().stage()); }
    bool held(const std::string& item) {
        const Items& l = room().listStrItem;
        return std::find(l.begin(), l.end(), item) != l.end();
    }
    // The items held at the start, less those gone, with the gains in the order they came.
    Items startWith(const Items& gone, const Items& gained) {
        Items out;
        for (const std::string& s : start)
            if (std::find(gone.begin(), gone.end(), s) == gone.end()) out.push_back(s);
        out.insert(out.end(), gained.begin(), gained.end());
        return out;
    }
    bool viewShows(const std::string& path) {
        eng::ObjRef o = room().goBg ? room().goBg->findChild(path) : eng::ObjRef{};
        return o && o->activeSelf();
    }
    eng::ObjRef zoomPart(const std::string& path) { return room().goZmBg ? room().goZmBg->findChild(path) : eng::ObjRef{}; }
    bool zoomShows(const std::string& path) {
        eng::ObjRef o = zoomPart(path);
        return o && o->activeSelf();
    }
    // The hands of item10 set to a quarter past eight in its zoom from the file: the long hand
    // six steps back to -90, the short one sixteen to 120. The short hand's tap area lies over
    // the middle of the long one, so the long hand is pressed at its tip, as a player would.
    // Returns as talk 7 shows its first row.
    void setHands() {
        ASSERT_TRUE(player->play("file pick:item10 pick:item10 izoom:item10/hariBtn/hari2"));
        eng::ObjRef zoomObj = world().findByName("ZmItem_item10(Clone)", false);
        ASSERT_TRUE(zoomObj);
        const eng::Vec3 hub = zoomObj->findChild("hariBtn/hari1")->worldPosition();
        ASSERT_TRUE(player->play(repeat("press:" + std::to_string(hub.x) + "," + std::to_string(hub.y + 70), 6) +
                                 repeat("izoom:item10/hariBtn/hari2", 15)));
        EXPECT_EQ(room().fDaiyaruRotateOne, 0) << "both hands at the memo's time: the stored angles are reset";
        EXPECT_TRUE(player->play("row:7.0"));
    }
    int menusOnScreen() {
        int n = 0;
        for (const eng::ObjRef& o : world().allObjects(false)) n += o->name() == "TalkMenu(Clone)";
        return n;
    }
    std::unique_ptr<StagePlayer> player;
    Items start;
};

// Talk 1, Mio standing in the laboratory, Daiki in the cultivation room, their topics and
// what they say to anything presented; the spots only answer with the search open.
TEST_F(LabSearchPlay, BothRoomsAndTheirPeople) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    // The lamp's glow belongs to the laboratory's first half.
    EXPECT_TRUE(viewShows("LightEffect"));
    ASSERT_TRUE(p.driver().tap(room().goBg->findChild("changeView")));
    EXPECT_TRUE(viewShows("2"));
    EXPECT_FALSE(viewShows("LightEffect"));
    ASSERT_TRUE(p.driver().tap(room().goBg->findChild("changeView")));
    EXPECT_TRUE(viewShows("LightEffect"));
    // Only item61 goes with item9.
    ASSERT_TRUE(p.play("file pick:item9 pick:item9 pick:item10 izoom:item9/gousei wait:1.5"));
    EXPECT_FALSE(p.driver().talking());
    EXPECT_EQ(room().listStrItem, start);
    ASSERT_TRUE(p.play("zoomclose fileclose figure topic:1 talk:2"));
    EXPECT_EQ(room().strNagiTalkStatus.substr(0, 1), "1");
    // The menu is back after the topic; tapping her again opens no second one over it.
    ASSERT_TRUE(p.play("figure"));
    EXPECT_EQ(menusOnScreen(), 1);
    ASSERT_TRUE(p.play("close file pick:item9 figure talk:18 figure fileclose"));
    EXPECT_EQ(menusOnScreen(), 0);
    ASSERT_TRUE(p.play("move:tika10_saibaisitu wait:3 figure topic:1 talk:4 topic:2 talk:5"));
    EXPECT_EQ(room().strMituruTalkStatus.substr(0, 2), "11");
    ASSERT_TRUE(p.play("close file pick:item10 figure talk:17 figure fileclose"));
    // Outside the search a spot does nothing (one clear of the figure who stands); inside it,
    // the tap plays its talk.
    ASSERT_TRUE(p.play("spot:okutobira_Col wait:1.5"));
    EXPECT_FALSE(p.driver().talking());
    ASSERT_TRUE(p.play("search spot:kyuusensou_Col talk:10 spot:okutobira_Col talk:11"));
    EXPECT_FALSE(room().bOkutobiraOpen);
}

// The lock opens on the press after which the left handle stands at 1 and the right at 9,
// whichever is pressed last; passing the answer makes that handle wrong again.
struct LockCase {
    const char* name;
    std::string before;  // presses before the last one
    std::string last;    // the press that opens it
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LabSearchLock : public LabSearchPlay, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LabSearchLock, OpensOnThePressThatSetsBothHandles) {
    const LockCase& c = GetParam();
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string("talk:1 ") + kToCultivation + " spot:tap_Door" + c.before));
    EXPECT_FALSE(room().handles.bAllHandleCorrect);
    ASSERT_TRUE(p.play(c.last));
    EXPECT_EQ(room().handles.iLeftHandleCorrectNo, 1);
    EXPECT_EQ(room().handles.iRightHandleCorrectNo, 9);
    EXPECT_TRUE(room().handles.bLeftHandleCorrect && room().handles.bRightHandleCorrect && room().handles.bAllHandleCorrect);
    // The open angles, however the handles got there.
    EXPECT_FLOAT_EQ(room().handles.fNowLeftHandlePos, -34);
    EXPECT_FLOAT_EQ(room().handles.fNowRightHandlePos, 109);
    EXPECT_TRUE(viewShows("bg_saibai_memo815"));
    EXPECT_FALSE(viewShows("tap_Door"));
    ASSERT_TRUE(p.play("talk:21"));
    EXPECT_FALSE(room().goZmBg) << "the door's zoom closes as the lock opens";
    // The door does not open its zoom again; the memo is there to take.
    ASSERT_TRUE(p.play("spot:bg_saibai_memo815 zoomclose talk:6"));
    EXPECT_TRUE(held("item59"));
    EXPECT_FALSE(viewShows("bg_saibai_memo815"));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LabSearchLock,
    ::testing::Values(LockCase{"RightLast", presses("Left", 6) + presses("Right", 3), presses("Right", 1)},
                      LockCase{"LeftLast", presses("Right", 4) + presses("Left", 5), presses("Left", 1)},
                      LockCase{"LeftPassedAndBroughtRound", presses("Left", 7) + presses("Right", 4) + presses("Left", 8),
                               presses("Left", 1)}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// Closing the door's zoom keeps the handles where they were turned.
// The ground's find is taken once, however fast the taps come: twice a frame apart as its gain
// zoom opens and again a second later under that zoom.
TEST_F(LabSearchPlay, GroundFindTakenOnceHoweverFastTheTaps) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string("talk:1 ") + kToCultivation +
                       " spot:tap_Ground zoom:tap_ZmGround wait:1.1 zoom:tap_ZmGround wait:1.1"));
    const eng::Vec3 at = zoomPart("tap_ZmGround")->worldPosition();
    p.driver().tapAt({at.x, at.y});
    p.driver().tapAt({at.x, at.y});
    world().runFrames(60);
    p.driver().tapAt({at.x, at.y});
    EXPECT_EQ(std::count(room().listStrItem.begin(), room().listStrItem.end(), "item58"), 1);
    EXPECT_FALSE(zoomShows("tap_ZmGround")) << "the spot is disarmed with the gain";
    ASSERT_TRUE(p.play("zoomclose talk:20"));
    EXPECT_EQ(std::count(room().listStrItem.begin(), room().listStrItem.end(), "item58"), 1);
}

// Under the find's gain zoom the disarmed ground and the room's ground spot below the ground's
// zoom take no tap: quick taps there reopen no ground zoom over the gain's, which closes as
// the find's talk follows.
TEST_F(LabSearchPlay, GainZoomKeepsTheGroundBelowOutOfReach) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string("talk:1 ") + kToCultivation +
                       " spot:tap_Ground zoom:tap_ZmGround wait:1.1 zoom:tap_ZmGround wait:1.1 zoom:tap_ZmGround"));
    ASSERT_TRUE(p.driver().game()->bZmItemSelect) << "the find's gain zoom";
    const eng::ObjRef ground = room().goZmBg;
    const int zooms = int(std::count(world().log.trace().begin(), world().log.trace().end(), "sound zoom"));
    for (const eng::ObjRef& beneath : {zoomPart("tap_ZmGround"), room().goBg->findChild("tap_Ground")}) {
        const eng::Vec3 at = beneath->worldPosition();
        p.driver().tapAt({at.x, at.y});
        p.driver().tapAt({at.x, at.y});
        world().runFrames(30);
    }
    EXPECT_EQ(room().goZmBg, ground) << "a ground zoom opened over the gain's";
    EXPECT_EQ(int(std::count(world().log.trace().begin(), world().log.trace().end(), "sound zoom")), zooms);
    EXPECT_TRUE(p.driver().game()->bZmItemSelect);
    ASSERT_TRUE(p.play("zoomclose talk:20"));
    EXPECT_EQ(std::count(room().listStrItem.begin(), room().listStrItem.end(), "item58"), 1);
}

TEST_F(LabSearchPlay, ReopenedDoorShowsTheHandlesWhereTheyWereLeft) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string("talk:1 ") + kToCultivation + " spot:tap_Door" + presses("Left", 7) + presses("Right", 2)));
    EXPECT_EQ(room().handles.iLeftHandleCorrectNo, 2);
    EXPECT_FALSE(room().handles.bLeftHandleCorrect) << "one press past the answer";
    // Each turn starts from the angle as kept within one turn: -178 turned 7 times by -36 is
    // 290 (-70), -107 turned twice is 181.
    EXPECT_FLOAT_EQ(room().handles.fNowLeftHandlePos, 290);
    EXPECT_FLOAT_EQ(room().handles.fNowRightHandlePos, 181);
    ASSERT_TRUE(p.play("wait:1.2 zoomback spot:tap_Door"));
    EXPECT_FLOAT_EQ(zoomPart("lock_sun")->localEuler.z, room().handles.fNowLeftHandlePos);
    EXPECT_FLOAT_EQ(zoomPart("lock_sun_Shadow")->localEuler.z, room().handles.fNowLeftHandlePos);
    EXPECT_FLOAT_EQ(zoomPart("lock_moon")->localEuler.z, room().handles.fNowRightHandlePos);
    EXPECT_FLOAT_EQ(zoomPart("lock_moon_Shadow")->localEuler.z, room().handles.fNowRightHandlePos);
}

// The hands set before the memo is found still give the key; the memo found later stays held.
// Set after it, they take the memo back.
TEST_F(LabSearchPlay, HandsSetBeforeTheMemoStillGiveTheKey) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    setHands();
    EXPECT_EQ(room().listStrItem, start) << "no memo held: nothing removed before talk 7 ends";
    ASSERT_TRUE(p.play("talk:7"));
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60"}));
    ASSERT_TRUE(p.play("zoomclose"));
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60", "item61"}));
    ASSERT_TRUE(p.play(std::string("zoomclose ") + kToCultivation + " " + kOpenLock +
                       " spot:bg_saibai_memo815 zoomclose talk:6"));
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60", "item61", "item59"}));
}

TEST_F(LabSearchPlay, HandsSetAfterTheMemoTakeItBack) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(std::string("talk:1 ") + kToCultivation + " " + kOpenLock + " spot:bg_saibai_memo815 zoomclose talk:6"));
    EXPECT_EQ(room().listStrItem, startWith({}, {"item59"}));
    // Built again, the room shows the door's spot once more, but the open lock ignores it.
    ASSERT_TRUE(p.play("wait:1 fileclose move:tika9_kenkyusitu wait:3 move:tika10_saibaisitu wait:3 search"));
    EXPECT_TRUE(viewShows("tap_Door"));
    EXPECT_FALSE(viewShows("bg_saibai_memo815"));
    ASSERT_TRUE(p.play("spot:tap_Door wait:1.5"));
    EXPECT_FALSE(room().goZmBg);
    ASSERT_TRUE(p.play("fileclose"));
    setHands();
    EXPECT_EQ(room().listStrItem, start) << "the memo has served";
    ASSERT_TRUE(p.play("talk:7 zoomclose"));
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60", "item61"}));
}

// The whole stage: lock, memo, hands, key, stamp and its record, the ground, the back door's
// question asked twice, and the way out to stage 5.
TEST_F(LabSearchPlay, WholeStageSolvedByTapsToTheNextStage) {
    StagePlayer& p = enter("001");
    EXPECT_EQ(prefs.getString("sStampBreak"), "000") << "every start clears the stamp record";
    EXPECT_TRUE(held("item9") && held("item10"));
    for (const char* item : {"item58", "item59", "item60", "item61", "item62"}) EXPECT_FALSE(held(item)) << item;

    ASSERT_TRUE(p.play(std::string("talk:1 ") + kToCultivation + " " + kOpenLock + " spot:bg_saibai_memo815"));
    EXPECT_EQ(room().listStrItem, startWith({}, {"item59"}));
    ASSERT_TRUE(p.play("zoomclose talk:6 wait:1 fileclose"));
    setHands();
    EXPECT_EQ(room().listStrItem, start) << "the memo has served";
    ASSERT_TRUE(p.play("talk:7"));
    EXPECT_TRUE(room().bKeyZoom) << "the key's zoom is on screen";
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60"}));
    ASSERT_TRUE(p.play("zoomclose"));
    EXPECT_FALSE(room().bKeyZoom);
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60", "item61"}));
    // item61 selected, item9 zoomed: combined into the stamp.
    ASSERT_TRUE(p.play("zoomclose file pick:item9 pick:item9 pick:item61 izoom:item9/gousei row:8.0"));
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60"}));
    EXPECT_EQ(prefs.getString("sStampBreak"), "000");
    ASSERT_TRUE(p.play("talk:8"));
    EXPECT_EQ(prefs.getString("sStampBreak"), "100");
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60", "item62"}));
    ASSERT_TRUE(p.play("zoomclose talk:9 wait:1 fileclose"));

    // The ground: two strokes, left without taking the find, which is still there later.
    ASSERT_TRUE(p.play("search spot:tap_Ground zoom:tap_ZmGround zoom:tap_ZmGround wait:1.2"));
    EXPECT_TRUE(zoomShows("Ground1") && zoomShows("Ground2"));
    ASSERT_TRUE(p.play("zoomback spot:tap_Ground"));
    EXPECT_TRUE(zoomShows("Ground2")) << "the ground stays dug";
    ASSERT_TRUE(p.play("zoom:tap_ZmGround zoomclose talk:20 wait:1"));
    EXPECT_EQ(room().listStrItem, startWith({"item10"}, {"item60", "item62", "item58"}));
    EXPECT_TRUE(room().goZmBg) << "the ground's zoom stays open";
    EXPECT_FALSE(zoomShows("tap_ZmGround")) << "item58 is found once";
    ASSERT_TRUE(p.play("zoomback spot:tap_Ground"));
    EXPECT_FALSE(zoomShows("tap_ZmGround")) << "nor found again in the reopened ground";

    // The back door: the key opens it and its question is asked; later the tap asks it again.
    ASSERT_TRUE(p.play("zoomback pick:item60 spot:okutobira_Col talk:12 answer:Not_yet talk:13"));
    EXPECT_TRUE(room().bOkutobiraOpen);
    EXPECT_TRUE(held("item60"));
    ASSERT_TRUE(p.play("wait:1 spot:okutobira_Col talk:19 answer:Go_down_now talk:14 talk:15 talk:16"));
    ASSERT_TRUE(p.driver().waitForScene("LoadForGame", 10));
    EXPECT_EQ(prefs.getString("sNextChapter"), "5");
    EXPECT_EQ(prefs.getString("sNextStg"), "5");
    EXPECT_EQ(prefs.getString("sStage5_Comp")[4], '1');
    EXPECT_EQ(prefs.getString("sStage5_Lock_Open")[5], '1');
}

}  // namespace
