// The cultivation room against the clock, played by taps on the stepped game clock: the room
// solved before the time runs out leads to stage 33 and takes the countdown with it; the time
// running out plays the gas talk over whatever is on screen and leads into ending stage 30,
// and a step the player was in the middle of never opens its own talk over it.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chapters/chapter4/TimedEscapeRoom.h"
#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "stage/GameManager.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

namespace {

std::string flags(int ones, int length) { return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0'); }

// Taps of one handle button, "zoom:btnLeft" repeated.
std::string presses(const char* side, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += std::string(" zoom:btn") + side;
    return r;
}

class TimedEscapePlay : public eng::test::GameTest {
protected:
    StagePlayer& enter(const std::string& gallery = "000000000", const std::string& chapter5 = flags(0, 32)) {
        for (int c = 1; c <= 3; ++c) {
            const int n = c == 1 ? 28 : c == 2 ? 35 : 32;
            prefs.setString("sStage" + std::to_string(c) + "_Comp", flags(n, n));
            prefs.setString("sStage" + std::to_string(c) + "_Lock_Open", flags(n, n));
        }
        prefs.setString("sStage4_Comp", flags(32, 37));
        prefs.setString("sStage4_Lock_Open", flags(33, 37));
        prefs.setString("sStage5_Comp", chapter5);
        prefs.setString("sGalleryCard", gallery);
        if (!player) {
            startGame();
        } else {
            // Played again in the same game, as from the title after an ending.
            AppManager::instance()->bEndingFlg = false;
            world().log.clear();
            player.reset();  // one input at a time
        }
        player = std::make_unique<StagePlayer>(world());
        EXPECT_TRUE(player->enter(4, 32)) << "stage 4_32 did not start";
        return *player;
    }
    Stg4_32& room() { return *dynamic_cast<Stg4_32*>(player->driver().stage()); }
    StageDriver& driver() { return player->driver(); }
    bool held(const std::string& item) {
        for (const std::string& s : room().listStrItem)
            if (s == item) return true;
        return false;
    }
    bool viewShown(const std::string& path) {
        eng::ObjRef o = room().goBg ? room().goBg->findChild(path) : eng::ObjRef{};
        return o && o->activeInHierarchy();
    }
    eng::ObjRef zoomPart(const std::string& path) { return room().goZmBg ? room().goZmBg->findChild(path) : eng::ObjRef{}; }
    bool zoomShown(const std::string& path) {
        eng::ObjRef o = zoomPart(path);
        return o && o->activeInHierarchy();
    }
    std::string countShown() { return room().uilCountLabel ? room().uilCountLabel->text : ""; }
    // Rows of `talk` shown so far.
    int rowsOf(int talk) {
        int n = 0;
        for (const std::string& r : driver().talkRows()) n += r.rfind("talk " + std::to_string(talk) + " ", 0) == 0;
        return n;
    }
    // Runs the clock until the count shows `left` seconds.
    bool runToCount(int left) { return driver().runUntil([&] { return room().iLimitTime <= left; }, 260); }
    std::unique_ptr<StagePlayer> player;
};

// The whole room in the order it gives itself up, to stage 33; the route out takes the
// countdown with it, even one second before the time would have run out.
TEST_F(TimedEscapePlay, RoomSolvedBeforeTheTimeRunsOutLeadsToStage33) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_EQ(countShown(), "249") << "the first second is counted as talk 1 ends";
    EXPECT_TRUE(room().bCharaStandBg) << "Mio stands";
    ASSERT_TRUE(p.play("wait:1.1"));
    EXPECT_EQ(countShown(), "248");
    // The duct is out of reach; the door's handles keep their angles while the zoom is shut.
    ASSERT_TRUE(p.play("search spot:tap_AirDuct talk:3 wait:0.5 spot:tap_Door" + presses("Left", 3) + " wait:1.1 zoomback"));
    ASSERT_TRUE(p.play("spot:tap_Door"));
    EXPECT_FLOAT_EQ(zoomPart("lock_sun")->localEuler.z, room().handles.fNowLeftHandlePos);
    EXPECT_FLOAT_EQ(zoomPart("lock_sun_Shadow")->localEuler.z, room().handles.fNowLeftHandlePos);
    EXPECT_FLOAT_EQ(zoomPart("lock_moon")->localEuler.z, -107.0f);
    ASSERT_TRUE(p.play(presses("Left", 3) + presses("Right", 3)));
    EXPECT_FALSE(room().handles.bAllHandleCorrect);
    ASSERT_TRUE(p.play(presses("Right", 1) + " talk:5"));
    EXPECT_TRUE(room().handles.bAllHandleCorrect);
    EXPECT_FLOAT_EQ(std::remainder(room().handles.fNowLeftHandlePos - -34.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(std::remainder(room().handles.fNowRightHandlePos - 109.0f, 360.0f), 0.0f);
    EXPECT_FALSE(room().goZmBg) << "the opened lock closes its zoom";
    EXPECT_FALSE(viewShown("tap_Door"));
    // The stepladder behind the door, placed under the duct once.
    ASSERT_TRUE(p.play("wait:0.5 spot:bg_saibai_kyatatu1 zoomclose talk:6"));
    EXPECT_TRUE(held("item72"));
    EXPECT_TRUE(viewShown("tap_KyatatuPos") && viewShown("bg_saibai_memo815"));
    ASSERT_TRUE(p.play("wait:0.5 pick:item72 spot:tap_AirDuct"));
    EXPECT_TRUE(room().bkyatatuUsed);
    EXPECT_FALSE(held("item72")) << "the ladder is used up";
    EXPECT_TRUE(viewShown("bg_saibai_kyatatu"));
    EXPECT_FALSE(viewShown("tap_KyatatuPos"));
    // The screws: by hand they do not turn; item37 takes them and the cover out.
    ASSERT_TRUE(p.play("spot:tap_AirDuct zoom:tap_ZmAirDuct/Screw talk:7 wait:0.5"));
    EXPECT_FALSE(room().bRemoveScrew);
    ASSERT_TRUE(p.play("pick:item37 zoom:tap_ZmAirDuct/Screw wait:2.1"));
    EXPECT_TRUE(room().bRemoveScrew);
    EXPECT_TRUE(zoomShown("tap_ZmAirDuct/Hole"));
    // Reopened, the duct shows the hole at once.
    ASSERT_TRUE(p.play("zoomback spot:tap_AirDuct"));
    EXPECT_FALSE(zoomShown("Cover"));
    EXPECT_FALSE(zoomShown("tap_ZmAirDuct/Screw"));
    ASSERT_TRUE(zoomShown("tap_ZmAirDuct/Hole"));
    // Into the hole; talk 8's last row is held until one second is left on the count.
    ASSERT_TRUE(p.play("zoom:tap_ZmAirDuct/Hole/bg_ZmAirDuctHole row:8.2"));
    ASSERT_TRUE(runToCount(1));
    EXPECT_EQ(rowsOf(9), 0);
    ASSERT_TRUE(p.play("talk:8")) << "the rest of talk 8";
    ASSERT_TRUE(driver().runUntil([&] { return room().isLeaving(); }, 1));
    EXPECT_FALSE(room().isInvoking("startCountDown")) << "the route out stops the countdown";
    ASSERT_TRUE(driver().waitForScene("LoadForGame", 10));
    EXPECT_EQ(rowsOf(9), 0) << "no time-up over the leaving stage";
    EXPECT_EQ(prefs.getString("sNextChapter"), "4");
    EXPECT_EQ(prefs.getString("sNextStg"), "33");
}

// Two strokes dig the ground; the zoom, closed and reopened, shows it as it was left, and the
// spot then gives item58 once.
TEST_F(TimedEscapePlay, GroundKeepsItsDugStateAndGivesItem58Once) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1 search spot:tap_Ground zoom:tap_ZmGround"));
    EXPECT_EQ(room().ground.iDigNo, 1);
    EXPECT_TRUE(zoomShown("Ground1"));
    ASSERT_TRUE(p.play("wait:1.1 zoomback spot:tap_Ground"));
    ASSERT_TRUE(zoomShown("Ground1")) << "reopened after one stroke";
    EXPECT_FLOAT_EQ(zoomPart("Ground1")->getComponent<eng::Widget>()->alpha(), 1.0f) << "shown without its fade";
    EXPECT_FALSE(zoomShown("Ground2"));
    ASSERT_TRUE(p.play("zoom:tap_ZmGround wait:1.1 zoomback spot:tap_Ground"));
    EXPECT_EQ(room().ground.iDigNo, 2);
    ASSERT_TRUE(zoomShown("Ground2")) << "reopened after two strokes";
    EXPECT_FALSE(held("item58"));
    ASSERT_TRUE(p.play("zoom:tap_ZmGround"));
    EXPECT_TRUE(held("item58")) << "the spot gives item58 instead of digging";
    EXPECT_EQ(room().ground.iDigNo, 2);
    ASSERT_TRUE(p.play("zoomclose talk:4"));
    EXPECT_FALSE(room().goZmBg) << "the ground zoom closes with item58's";
    ASSERT_TRUE(p.play("wait:0.5 spot:tap_Ground"));
    EXPECT_FALSE(zoomShown("tap_ZmGround")) << "once item58 is held the spot is gone";
}

// The ground's find is taken once, however fast the taps come: twice a frame apart as its gain
// zoom opens and again a second later under that zoom.
TEST_F(TimedEscapePlay, GroundFindTakenOnceHoweverFastTheTaps) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1 search spot:tap_Ground zoom:tap_ZmGround wait:1.1 zoom:tap_ZmGround wait:1.1"));
    const eng::Vec3 at = zoomPart("tap_ZmGround")->worldPosition();
    driver().tapAt({at.x, at.y});
    driver().tapAt({at.x, at.y});
    world().runFrames(60);
    driver().tapAt({at.x, at.y});
    EXPECT_EQ(std::count(room().listStrItem.begin(), room().listStrItem.end(), "item58"), 1);
    EXPECT_FALSE(zoomShown("tap_ZmGround")) << "the spot is disarmed with the gain";
    ASSERT_TRUE(p.play("zoomclose talk:4"));
    EXPECT_EQ(std::count(room().listStrItem.begin(), room().listStrItem.end(), "item58"), 1);
}

// Mio's one topic and her answer to anything shown to her; the second card for the holder
// of the first once the true ending has been seen.
TEST_F(TimedEscapePlay, MioTopicPresentingAndTheSecondCard) {
    StagePlayer& p = enter("000000001", flags(31, 32));
    EXPECT_FALSE(room().bCardItem1);
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_TRUE(viewShown("card_kongou2"));
    ASSERT_TRUE(p.play("figure topic:1 talk:2"));
    EXPECT_EQ(room().strNagiTalkStatus.substr(0, 1), "1");
    ASSERT_TRUE(p.play("close wait:1 file pick:item37 figure talk:11"));
    EXPECT_TRUE(room().bCharaStandBg && !room().goTalkMenu) << "after the reaction Mio only stands again";
    ASSERT_TRUE(p.play("fileclose wait:1 search spot:card_kongou2"));
    ASSERT_TRUE(room().goCardItem);
    EXPECT_EQ(room().goCardItem->findChild("number")->getComponent<eng::Sprite>()->spriteName, "gyallery_icon_flame_2");
    ASSERT_TRUE(p.play("talk:10"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[8], '2');
    EXPECT_FALSE(viewShown("card_kongou2"));
}

// No second card without the first, or before the true ending.
TEST_F(TimedEscapePlay, SecondCardIsOfferedOnlyToHoldersAfterTheTrueEnding) {
    struct Case {
        const char* gallery;
        int chapter5;
    } cases[] = {{"000000000", 31}, {"000000001", 0}, {"000000002", 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gallery);
        StagePlayer& p = enter(c.gallery, flags(c.chapter5, 32));
        ASSERT_TRUE(p.play("talk:1"));
        EXPECT_FALSE(viewShown("card_kongou2"));
    }
}

// The time running out, 249 seconds after talk 1 ends, with the player in the middle of
// something: whatever is open closes, talk 9 plays over it to its end and leads into ending
// stage 30, and the step under way never opens its own talk over talk 9 (a handle pressed a
// moment before the end, item58's zoom closed during talk 9).
TEST_F(TimedEscapePlay, TimeUpPlaysTheGasTalkOverWhateverIsOnScreenIntoEndingStage30) {
    const std::string handlesAlmost = "search spot:tap_Door" + presses("Left", 6) + presses("Right", 3);
    struct Case {
        const char* name;
        std::string before;  // played right after talk 1
        int atCount;         // seconds left when `during` is played
        std::string during;
        std::string after;   // played once talk 9 shows
        int followUp;        // a talk that must never open; 0: none
        bool hint = false;   // the hint pop-up opened from the header just before
    } cases[] = {
        {"nothing open", "", 1, "", "", 0},
        {"topic menu open", "", 2, "figure", "", 0},
        {"a hotspot's talk running", "", 2, "search spot:tap_AirDuct row:3.0", "", 0},
        {"door zoom open", "", 2, "search spot:tap_Door", "", 0},
        {"last handle pressed half a second before", handlesAlmost, 1, "wait:0.5 zoom:btnRight", "wait:1", 5},
        {"item58's zoom open", "search spot:tap_Ground zoom:tap_ZmGround wait:1.1 zoom:tap_ZmGround wait:1.1 zoom:tap_ZmGround",
         2, "", "", 4},
        {"hint pop-up open", "", 2, "", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagePlayer& p = enter();
        ASSERT_TRUE(p.play("talk:1 " + c.before));
        ASSERT_TRUE(runToCount(c.atCount));
        ASSERT_TRUE(p.play(c.during));
        if (c.hint) {
            ASSERT_TRUE(driver().tap(driver().game()->goHintBtn));
            ASSERT_TRUE(room().goHintPopUp);
        }
        ASSERT_TRUE(runToCount(1));
        ASSERT_TRUE(driver().runUntil([&] { return rowsOf(9) > 0; }, 1.2)) << "talk 9 did not open at 0";
        EXPECT_EQ(room().iLimitTime, 0);
        EXPECT_FALSE(room().goCountDown) << "the label goes at 0";
        EXPECT_FALSE(room().goZmBg);
        EXPECT_FALSE(room().goTalkMenu);
        EXPECT_FALSE(room().goHintPopUp) << "the pop-up would lie over talk 9 and take its taps";
        ASSERT_TRUE(p.play(c.after));
        if (c.followUp == 5) {
            EXPECT_TRUE(room().handles.bAllHandleCorrect) << "the last press still opened the lock";
        }
        // Talk 9 tapped through to the ending stage.
        bool fade = false;
        ASSERT_TRUE(driver().runUntil(
            [&] {
                StgBase* s = driver().stage();
                if (s && s->info().name == "Stg4_30") return s->isStarted();
                if (auto* r = dynamic_cast<Stg4_32*>(s); r && r->goFadeTmp) fade = true;
                if (driver().talking()) driver().tap(driver().game()->goTap);
                world().runFrames(9);
                return false;
            },
            60))
            << "no ending stage 30";
        EXPECT_TRUE(fade) << "the black fade from row 4 of talk 9";
        EXPECT_EQ(rowsOf(9), 5);
        if (c.followUp) {
            EXPECT_EQ(rowsOf(c.followUp), 0) << "talk " << c.followUp << " opened over the time-up";
        }
        EXPECT_TRUE(AppManager::instance()->bEndingFlg);
        EXPECT_EQ(prefs.getString("sStage4_Comp", "")[32], '1');
    }
}

}  // namespace
