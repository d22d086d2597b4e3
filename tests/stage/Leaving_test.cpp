// One way out of a stage: the first route out wins and later ones do nothing; leaving stops
// what the stage had scheduled (delayed calls, its own routines, the automatic fade's next
// talk) and keeps input blocked; a run lost at its exit talk's end goes to the bad end and is
// not recorded as cleared.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/TypingText.h"
#include "tests/stage/LeavingProbeStage.h"
#include "tests/stage/ScriptRows.h"
#include "tests/stage/StageSceneTest.h"

namespace fs = std::filesystem;
using scriptrows::endRow;

namespace {

const std::string kNothingCleared(35, '0');

class LeavingTest : public StageSceneTest {
protected:
    void SetUp() override {
        const fs::path bundled = eng::test::resourceDir();
        for (const char* dir : {"Common", "Effect"}) fs::copy(bundled / dir, root / dir, fs::copy_options::recursive);
        fs::copy(bundled / "Scenes", root / "Scenes", fs::copy_options::recursive | fs::copy_options::skip_existing);
        prefs.setString("sStage2_Comp", kNothingCleared);
        prefs.setString("sStage2_Lock_Open", kNothingCleared);
    }
    // Chapter 2 stage 27, inside the chapter's interrogation run, with the talks given.
    LeavingProbeStage& enter(const std::string& talks) {
        writeResource("CSV/stg2_27.csv", "Fixture\r\n" + talks);
        registerStage("Stg2_27", LeavingProbeStage::classInfo());
        enterGame(2, 27);
        installInput();
        world().log.clear();
        return *static_cast<LeavingProbeStage*>(stage());
    }
    LeavingProbeStage& probe() { return *static_cast<LeavingProbeStage*>(stage()); }

    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60) world().runFrames(1);
        return done();
    }
    bool typing() {
        auto* t = gameManager().goTyperText->getComponent<TypingText>();
        return gameManager().goTyperText->activeSelf() && t && t->bAnimeStatus;
    }
    // Opens the talk as the stage would and waits until its one row is typed.
    void openTalk(int talk) {
        probe().ctrlTalk(talk, 0, true, true);
        ASSERT_TRUE(runUntil([&] { return !typing(); }));
    }
    // The same, then the player's tap on the row.
    void playTalk(int talk) {
        openTalk(talk);
        tap(gameManager().goTap);
    }
    void setFills(float shown, float logic) {
        gameManager().goEXP->getComponent<eng::Sprite>()->setFillAmount(shown);
        gameManager().goEXPhide->getComponent<eng::Sprite>()->setFillAmount(logic);
    }
    bool blocked() { return gameManager().goAllNotActive->activeSelf(); }
    bool shownRow(const std::string& row) { return world().log.traceHas("talk " + row + ":"); }
};

TEST_F(LeavingTest, ARunLostAtItsExitTalksEndGoesToTheBadEndAndIsNotRecordedCleared) {
    struct Case {
        const char* what;
        std::string exitRow;
    } cases[] = {
        {"a miss in the effect column of the exit talk's End row", endRow("You are wrong.", "miss")},
        {"the exit talk's own change confirms the reserved drop", endRow("That settles it.", "", "0.1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.setString("sStage2_Comp", kNothingCleared);
        prefs.setString("sStage2_Lock_Open", kNothingCleared);
        LeavingProbeStage& s = enter(endRow("A wrong claim.", "", "0.5") + c.exitRow);
        setFills(0.5f, 0.5f);
        playTalk(1);  // reserves a drop of 0.5: the shown gauge is empty, the logic one not yet
        ASSERT_FALSE(s.bGameOver);
        playTalk(2);

        EXPECT_TRUE(blocked());
        EXPECT_FALSE(s.bScGoToResult) << "the exit talk's result route never started";
        ASSERT_TRUE(runUntil([&] { return app().bEndingFlg; }, 2));
        world().runSeconds(2.2);
        EXPECT_EQ(sceneLoads().back(), "scene Game");
        EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), "32");
        EXPECT_EQ(prefs.getString("sStage2_Comp", ""), kNothingCleared);
        EXPECT_EQ(prefs.getString("sStage2_Lock_Open", "").at(32), '1');
        for (int st = 24; st <= 27; ++st)
            EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_" + std::to_string(st)), 1.0f) << "refilled " << st;
        EXPECT_FALSE(prefs.hasUnsavedChanges());
        app().bEndingFlg = false;
    }
}

TEST_F(LeavingTest, ARouteStartedWhileAnotherWaitsIsIgnored) {
    struct Case {
        const char* name;
        std::function<void(StgBase&)> start;
    } cases[] = {
        {"scGoToGameOver", [](StgBase& s) { s.startRoutine("scGoToGameOver"); }},
        {"scGoToMyPage", [](StgBase& s) { s.startRoutine("scGoToMyPage"); }},
        {"scMakeEnding", [](StgBase& s) { s.startRoutine("scMakeEnding", std::string("03")); }},
        {"scGoToEnding", [](StgBase& s) { s.startRoutineWith("scGoToEnding", 2, 32); }},
        {"scGoToResult", [](StgBase& s) { s.startRoutineWith("scGoToResult", 2, 30); }},
        {"chkSkipUseToEnd", [](StgBase& s) { s.chkSkipUseToEnd(2, 30); }},
        {"scChkPower", [](StgBase& s) { s.startRoutine("scChkPower"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeavingProbeStage& s = enter(endRow("Nothing here."));
        s.startRoutineWith("scGoToResult", 2, 28);
        world().runSeconds(0.2);
        c.start(s);
        EXPECT_EQ(world().log.engineCount(std::string(c.name) + " ignored; the stage is already leaving by scGoToResult"),
                  1u);
        EXPECT_FALSE(app().bEndingFlg);
        world().runSeconds(0.4);
        EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene LoadForGame"}));
        EXPECT_EQ(prefs.getString("sNextStg", ""), "28");
        EXPECT_EQ(prefs.getString("sStage2_Comp", "").at(27), '1');
    }
}

TEST_F(LeavingTest, ARouteCancelsTheStagesDelayedCallsAndStopsItsOwnRoutines) {
    LeavingProbeStage& s = enter(endRow("Hurry.") + endRow("Time is up."));
    s.startRoutine("scCountDown");
    world().runSeconds(0.25);
    ASSERT_GT(s.countdownSteps, 0);
    openTalk(2);  // the exit talk
    s.invoke("tick", 0.3);
    tap(gameManager().goTap);  // its end starts the result route
    EXPECT_TRUE(s.bScGoToResult);
    EXPECT_EQ(s.leaveHooks, 1);
    EXPECT_FALSE(s.isInvoking("tick"));
    const int steps = s.countdownSteps;
    world().runSeconds(0.4);
    EXPECT_EQ(s.ticks, 0) << "the delayed call never fires after the route started";
    EXPECT_EQ(s.countdownSteps, steps) << "the stage's countdown stopped with it";
    world().runSeconds(0.3);
    // The route itself goes on to the between-stages scene.
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene LoadForGame"}));
}

TEST_F(LeavingTest, OnceLeavingTheAutomaticFadeOpensNoTalkAndTalksKeepTheBlocker) {
    // The exit talk asks for a fade and a next talk; its end also starts the result route.
    LeavingProbeStage& s = enter(endRow("Follow me.") + endRow("Let us go.", "", "", "0.5b", "3") +
                                 endRow("Never shown."));
    playTalk(2);
    ASSERT_TRUE(s.isLeaving());
    world().runSeconds(0.45);
    EXPECT_FALSE(shownRow("3 0"));
    EXPECT_FALSE(s.bAutoFadeMoveTalk);
    // A talk opened while leaving (a stage timer, a late hook) leaves the blocker up.
    s.ctrlTalk(1, 0, true, true);
    EXPECT_TRUE(shownRow("1 0"));
    EXPECT_TRUE(blocked());
    world().runSeconds(0.3);
    EXPECT_FALSE(shownRow("3 0"));
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene LoadForGame"}));
}

// The player leaves for the my page from the menu; during its fade the stage's countdown runs
// out and starts the game-over route, and a second press reaches the menu's button.
TEST_F(LeavingTest, TheMenusExitIsARouteOutAsWell) {
    LeavingProbeStage& s = enter(endRow("Tick tock."));
    s.setAllNotActive(false);  // the player has the screen
    s.startRoutine("scCountDown");
    eng::ObjRef menu;
    MyMethod::setObj("Common/Menu", "Middle", menu);
    ASSERT_TRUE(menu);
    world().runFrames(1);
    eng::ObjRef toMyPage = menu->findChild("Window/ToMyPageBtn");
    ASSERT_TRUE(tap(toMyPage));
    EXPECT_TRUE(s.isLeaving());
    EXPECT_EQ(s.leaveHooks, 1);
    const int steps = s.countdownSteps;
    s.startRoutine("scGoToGameOver");
    EXPECT_EQ(world().log.engineCount("scGoToGameOver ignored; the stage is already leaving by the menu's exit"), 1u);
    tap(toMyPage);
    EXPECT_EQ(world().log.engineCount("the menu's exit ignored"), 0u) << "the exit's own fade takes a second press";
    world().runSeconds(0.5);
    EXPECT_EQ(s.countdownSteps, steps);
    world().runSeconds(0.55);
    EXPECT_TRUE(world().log.traceHas("scene Load"));
    EXPECT_EQ(app().strLoadScene, "MyPage");
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1);
}

// Every route of the stage base, started while the player has the screen: through its whole
// fade the footer's menu cannot be opened, so nothing can leave by the menu behind it.
TEST_F(LeavingTest, NoRouteLeavesTheFootersMenuLiveWhileItFades) {
    const std::function<void(LeavingProbeStage&)> routes[] = {
        [](LeavingProbeStage& s) { s.startRoutineWith("scGoToResult", 2, 28); },
        [](LeavingProbeStage& s) { s.startRoutineWith("scGoToEnding", 2, 32); },
        [](LeavingProbeStage& s) { s.startRoutineWith("scGoToStart", 3, 0); },
        [](LeavingProbeStage& s) { s.startRoutine("scGoToMyPage"); },
        [](LeavingProbeStage& s) { s.startRoutine("scGoToGameOver"); },
        [](LeavingProbeStage& s) { s.setGoTitle(); },
        [](LeavingProbeStage& s) { s.nextScene(eng::Args{"MyPage"}); },
    };
    {
        LeavingProbeStage& s = enter(endRow("Tick tock."));
        s.setAllNotActive(false);
        tap(gameManager().goMenuBtn);
        world().runSeconds(0.5);
        ASSERT_TRUE(world().findByName("Menu(Clone)", false)) << "with no route under way the menu opens";
    }
    int n = 0;
    for (const auto& route : routes) {
        SCOPED_TRACE("route " + std::to_string(++n));
        LeavingProbeStage& s = enter(endRow("Tick tock."));
        s.setAllNotActive(false);  // the player has the screen
        route(s);
        ASSERT_TRUE(s.isLeaving());
        for (int press = 0; press < 6 && sceneLoads().empty(); ++press) {
            tap(gameManager().goMenuBtn);
            EXPECT_FALSE(world().findByName("Menu(Clone)", false)) << "press " << press;
            world().runSeconds(0.3);
        }
        app().bEndingFlg = app().bScGoToStart = false;
    }
}

TEST_F(LeavingTest, TheEndingPanelHandsOverToItsTitleControlOnly) {
    LeavingProbeStage& s = enter(endRow("The end."));
    s.startRoutine("scMakeEnding", std::string("02"));
    world().runSeconds(4.1);
    ASSERT_TRUE(s.goEnding);
    EXPECT_FALSE(blocked());
    s.startRoutine("scGoToGameOver");
    EXPECT_EQ(world().log.engineCount("scGoToGameOver ignored"), 1u);
    ASSERT_TRUE(tap(s.goEnding->findChild("Title")));
    world().runSeconds(4.1);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene Title"}));
}

}  // namespace
