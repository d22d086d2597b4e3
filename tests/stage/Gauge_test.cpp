// The interrogation gauge in the game scene: the rounding rule, the run index, talk-end deltas
// reserved and settled by right and wrong answers, the loss by chapter (losing talk or bad
// end), a scripted run that drains to the bad end with the run's gauges refilled, and a
// saved gauge carried into the next stage.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/ScriptRows.h"
#include "tests/stage/EffectSceneTest.h"

using scriptrows::endRow;

namespace {

// 0.625 and 0.375 are exact in binary and therefore true ties: the first keeps its even 2 and
// gives 0.62, the second rounds its odd 7 up to 0.38. 0.35 has no third decimal and passes
// unchanged, while 0.004 and 1e-05 vanish to 0.
TEST(GaugeRounding, LongTextGoesToTwoDecimalsHalvesToEvenShortTextStays) {
    struct Case { float in, out; } cases[] = {
        {0.7f, 0.7f},   {0.35f, 0.35f}, {0.2999999f, 0.3f}, {0.004f, 0.0f}, {1.0f, 1.0f},
        {0.625f, 0.62f}, {0.375f, 0.38f}, {0.123f, 0.12f},   {-0.1f, -0.1f}, {1e-05f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(StgBase::setMarumeProccese(c.in), c.out) << c.in;
    EXPECT_FLOAT_EQ(StgBase::setValueRounding(0.7f), 0.7f);
    EXPECT_FLOAT_EQ(StgBase::setValueRounding(0.125f), 0.12f);
}

class GaugeTest : public EffectSceneTest {
protected:
    GaugeProbeStage& enter(int chapter, int stage, const std::string& talkRows = endRow("Row.")) {
        return EffectSceneTest::enter(chapter, stage, talkRows);
    }

    static float fill(const eng::ObjRef& o) { return o->getComponent<eng::Sprite>()->fillAmount(); }
    // goEXP holds the shown gauge, which takes a drop as soon as it is reserved. goEXPhide holds
    // the logic gauge, which follows when a wrong answer confirms the drop, and which decides a
    // loss.
    float shownFill() { return fill(gameManager().goEXP); }
    float logicFill() { return fill(gameManager().goEXPhide); }
    void setFills(float shown, float logic) {
        gameManager().goEXP->getComponent<eng::Sprite>()->setFillAmount(shown);
        gameManager().goEXPhide->getComponent<eng::Sprite>()->setFillAmount(logic);
    }
    int panels(const std::string& name) { return copiesUnder(gameManager().goMiddleObj, name); }
    bool blocked() { return gameManager().goAllNotActive->activeSelf(); }
    // The menu button counts as greyed when its collider is off, that is, when it can no longer be
    // pressed.
    bool menuGreyed() { return !gameManager().goMenuBtn->getComponent<eng::BoxCollider>()->enabled(); }
};

TEST_F(GaugeTest, RunIndexByChapterAndStageIsKeptAtStageStart) {
    enter(2, 27);
    EXPECT_EQ(app().iChallengeJINMON2, 4);
    // The rows fit the stage number minus 23 in chapter 2, minus 17 in chapter 3 and minus 8 in
    // chapter 5, held between 1 and 7: 2_27 gives 4, while 2_31 would give 8 and stays at 7.
    // Chapters 1 and 4 have no run and give 0.
    struct Case { int chapter, stage, index; } cases[] = {
        {2, 23, 1}, {2, 24, 1}, {2, 27, 4}, {2, 30, 7}, {2, 31, 7}, {3, 17, 1}, {3, 18, 1}, {3, 20, 3},
        {3, 25, 7}, {5, 8, 1},  {5, 9, 1},  {5, 15, 7}, {5, 16, 7}, {1, 20, 0}, {4, 10, 0},
    };
    for (const Case& c : cases) {
        app().iChallengeChapter = c.chapter;
        app().iChallengeStgNum = c.stage;
        EXPECT_EQ(probe().ctrlJINMONStatus(), c.index) << c.chapter << "_" << c.stage;
    }
    app().iChallengeChapter = 3;
    app().iChallengeStgNum = 20;
    // The setter writes the field of the current chapter, here 3. Chapter 2 still holds the 4 from
    // stage start, which also shows that the ctrlJINMONStatus calls in the loop stored nothing.
    probe().setJINMONStatus(3);
    EXPECT_EQ(app().iChallengeJINMON3, 3);
    EXPECT_EQ(app().iChallengeJINMON2, 4);
}

TEST_F(GaugeTest, TalkEndDeltasAreReservedOnTheShownGaugeAndSettledByTheNextAnswer) {
    // The order matters: the test below takes the values from Right to RightEvidence as right
    // answers, so a new value placed between them would count as one too.
    enum Answer { None, Wrong, Right, RightPointing, RightEvidence, Locked };
    struct Case {
        const char* name;
        Answer answer;
        float shown, logic;
        const char* reserved;
        int good, miss;
    } cases[] = {
        {"one delta lowers only the shown gauge", None, 0.8f, 1.0f, "0.2", 0, 0},
        {"a wrong answer confirms the first drop", Wrong, 0.7f, 0.8f, "0.1", 0, 1},
        {"a right answer gives the drop back", Right, 1.0f, 1.0f, "", 1, 0},
        {"a right answer in pointing mode reserves the next", RightPointing, 0.9f, 1.0f, "0.1", 1, 0},
        {"a right answer in an evidence part reserves the next", RightEvidence, 0.9f, 1.0f, "0.1", 1, 0},
        {"the lock skips the next delta once", Locked, 0.8f, 1.0f, "0.2", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StgBase& s = enter(2, 25);
        setFills(1.0f, 1.0f);
        // Every case starts from this reservation: shown 0.8, logic 1.0, with "0.2" waiting to be
        // settled.
        s.setPowerValue("0.2");
        if (c.answer != None) {
            s.bQuestionAns = c.answer >= Right && c.answer <= RightEvidence;
            s.bWrongModeQuestion = c.answer == RightPointing;
            s.bTeijiPart = c.answer == RightEvidence;
            s.bPowerValueLock = c.answer == Locked;
            // The second delta first settles the 0.2. A wrong answer takes it off the logic gauge
            // (0.8), then reserves 0.1 (shown 0.7). A right answer returns it (shown 1.0) and
            // reserves 0.1 only in pointing mode or an evidence part (shown 0.9). Under the lock
            // nothing is settled or reserved.
            s.setPowerValue("0.1");
        }
        EXPECT_FLOAT_EQ(shownFill(), c.shown);
        EXPECT_FLOAT_EQ(logicFill(), c.logic);
        EXPECT_EQ(s.strDamagePowerCommon, c.reserved);
        EXPECT_EQ(s.bPowerDownReserve, *c.reserved != '\0');
        // The answer flag and the lock hold for one call: setPowerValue clears them, so the next
        // talk end starts without them.
        EXPECT_FALSE(s.bQuestionAns);
        EXPECT_FALSE(s.bPowerValueLock);
        EXPECT_EQ(panels("Good"), c.good);
        EXPECT_EQ(panels("Miss"), c.miss);
        EXPECT_EQ(eng::world().find("Camera")->getComponent<eng::CameraShake>() != nullptr, c.miss > 0);
        EXPECT_FALSE(s.bGameOver);
    }
}

TEST_F(GaugeTest, FillsStayInsideTheGaugeAndEmptyOrNonNumberDeltasChangeNothing) {
    StgBase& s = enter(2, 25);
    setFills(0.3f, 1.0f);
    // The shown gauge stops at 0, but the full 0.5 stays reserved, not the 0.3 that was really
    // lost. That is why the give-back below ends at 0.5 and not at the original 0.3.
    s.setPowerValue("0.5");
    EXPECT_FLOAT_EQ(shownFill(), 0.0f);
    s.bQuestionAns = true;
    s.setPowerValue("-0.9");  // gives 0.5 back: 0.5, then nothing reserved
    EXPECT_FLOAT_EQ(shownFill(), 0.5f);
    // A negative delta raises the gauge: 0.5 plus 0.9 is held at 1.0, and "-0.9" becomes the new
    // reservation.
    s.setPowerValue("-0.9");
    EXPECT_FLOAT_EQ(shownFill(), 1.0f);

    // A reservation is waiting and no right answer is set, so a valid delta would now settle it as
    // a miss. Empty and non-number text must return before that step, which the kept "-0.9" and
    // the missing panel show.
    s.setPowerValue("");
    s.setPowerValue("abc");
    EXPECT_EQ(s.strDamagePowerCommon, "-0.9");
    EXPECT_FLOAT_EQ(shownFill(), 1.0f);
    EXPECT_FLOAT_EQ(logicFill(), 1.0f);
    EXPECT_EQ(panels("Miss"), 0);
    EXPECT_TRUE(world().log.engineHas("\"abc\" is not a number"));
}

TEST_F(GaugeTest, SettlingCodesWithNothingReservedLeaveBothGaugesAndShowNoPanel) {
    StgBase& s = enter(2, 25);
    setFills(0.6f, 0.7f);
    for (const char* code : {"good", "good2", "miss"}) s.setEffect(code);
    EXPECT_FLOAT_EQ(shownFill(), 0.6f);
    EXPECT_FLOAT_EQ(logicFill(), 0.7f);
    EXPECT_EQ(panels("Good") + panels("Miss"), 0);

    s.setPowerValue("0.1");
    s.setEffect("good2");  // the give-back without its panel
    EXPECT_FLOAT_EQ(shownFill(), 0.6f);
    EXPECT_EQ(panels("Good"), 0);
    EXPECT_FALSE(s.bPowerDownReserve);
}

TEST_F(GaugeTest, ALogicGaugeThatRoundsToZeroIsALoss) {
    StgBase& s = enter(2, 25);
    setFills(0.5f, 0.204f);
    // This only reserves the drop. The logic gauge still holds 0.204, so nothing is lost yet.
    s.setPowerValue("0.2");
    EXPECT_FALSE(s.bGameOver);
    EXPECT_FALSE(menuGreyed());
    s.setPowerValue("0.1");  // miss: 0.004 left
    EXPECT_TRUE(s.bGameOver);
    EXPECT_TRUE(menuGreyed());
    EXPECT_TRUE(blocked());  // the bad-end routine has begun
}

// The loss by chapter: a losing talk of the stage's own, else the chapter's bad end.
TEST_F(GaugeTest, LossOpensTheStagesLosingTalkOrGoesToTheChaptersBadEnd) {
    // Exactly one of losingTalk and badEnd is nonzero in each row. It selects the branch below and
    // gives the talk number or the stage number to expect.
    struct Case { int chapter, stage, losingTalk, badEnd; } cases[] = {
        {1, 20, 7, 0}, {3, 4, 4, 0}, {3, 20, 0, 25}, {5, 10, 0, 16}, {2, 27, 0, 32},
    };
    std::string script;
    for (int t = 1; t <= 7; ++t) script += endRow("Talk " + std::to_string(t) + ".");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        StgBase& s = enter(c.chapter, c.stage, script);
        setFills(1.0f, 0.1f);
        // The first delta lowers the shown gauge to 0.5 and leaves the logic gauge at 0.1; the
        // loss needs the second call to confirm it.
        s.setPowerValue("0.5");
        s.setPowerValue("0.5");  // the miss empties the logic gauge
        EXPECT_TRUE(s.bGameOver);
        EXPECT_EQ(s.bEndTypeFlg, c.losingTalk != 0);
        if (c.losingTalk) {
            EXPECT_TRUE(world().log.traceHas("talk " + std::to_string(c.losingTalk) + " 0:"));
            EXPECT_FALSE(blocked());
            // This is longer than the second or so the bad-end routine takes to set bChkPower, so
            // a flag that is still false shows the routine did not run.
            world().runSeconds(1.5);
            EXPECT_FALSE(s.bChkPower);
            EXPECT_TRUE(sceneLoads().empty());
            if (c.chapter == 1) {
                // A second loss reaches the bad-end routine, which has nowhere to go in
                // chapter 1 and leaves the talk playable.
                s.startRoutine("scChkPower");
                EXPECT_FALSE(blocked());
                EXPECT_TRUE(gameManager().goTalkCommon->activeSelf());
            }
            continue;
        }
        EXPECT_TRUE(blocked());
        EXPECT_FALSE(gameManager().goTalkCommon->activeSelf());
        // The two runs bracket the routine's wait: at 0.95 seconds the flag is still unset, at
        // 1.05 it is set.
        world().runSeconds(0.95);
        EXPECT_FALSE(s.bChkPower);
        world().runSeconds(0.1);
        EXPECT_TRUE(s.bChkPower);
        EXPECT_TRUE(app().bEndingFlg);
        world().runSeconds(2.1);
        EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), std::to_string(c.badEnd));
        // Cleared by hand so that the next case's check can pass only if its own loss sets the
        // flag.
        app().bEndingFlg = false;
    }
}

// A run of wrong answers through the script: each talk end confirms the previous drop and
// reserves its own, until the logic gauge is empty; the bad end then refills the run's saved
// gauges so far and enters the bad-end stage.
TEST_F(GaugeTest, ScriptedRunDrainsToTheBadEndAndRefillsTheRunsGauges) {
    // The previous stage's 0.9 is what this stage starts with. The key for stage 23 lies before
    // the run's first stage and must keep its 0.3 through the refill.
    prefs.setFloat("fJINMON_2_24", 0.9f);
    prefs.setFloat("fJINMON_2_23", 0.3f);
    const std::string script = endRow("One.", "", "0.4") + endRow("Two.", "", "0.3") +
                               endRow("Three.", "", "0.5") + endRow("Four.", "", "0.1");
    enter(2, 25, script);
    EXPECT_TRUE(gameManager().goTopObj->findChild("Header/PowerGauge")->activeSelf());
    EXPECT_FLOAT_EQ(shownFill(), 0.9f);
    EXPECT_FLOAT_EQ(logicFill(), 0.9f);

    // From 0.9 on both gauges, talk 1 reserves 0.4 (shown 0.5). Talk 2 confirms it (logic 0.5) and
    // reserves 0.3 (shown 0.2). Talk 3 confirms that (logic 0.2), and its 0.5 stops the shown
    // gauge at 0. An empty shown gauge is not yet a loss.
    struct Step { float shown, logic; int miss; } steps[] = {{0.5f, 0.9f, 0}, {0.2f, 0.5f, 1}, {0.0f, 0.2f, 2}};
    for (int talk = 1; talk <= 3; ++talk) {
        SCOPED_TRACE("talk " + std::to_string(talk));
        playTalk(talk);
        const Step& st = steps[talk - 1];
        EXPECT_FLOAT_EQ(shownFill(), st.shown);
        EXPECT_FLOAT_EQ(logicFill(), st.logic);
        EXPECT_FALSE(probe().bGameOver);
    }
    EXPECT_EQ(panels("Miss"), 2);

    // Confirming talk 3's 0.5 takes the logic gauge from 0.2 to 0. The size of talk 4's own delta
    // plays no part in the loss.
    playTalk(4);
    EXPECT_FLOAT_EQ(logicFill(), 0.0f);
    EXPECT_TRUE(menuGreyed());
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(gameManager().goTalkCommon->activeSelf());

    world().runSeconds(1.05);
    EXPECT_TRUE(probe().bChkPower);
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_25"), 1.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_24"), 1.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_23"), 0.3f);

    // The bad-end stage's class and script must be in place before the scene change, which the
    // next 2.2 seconds lead up to.
    registerStage("Stg2_32", GaugeProbeStage::classInfo());
    writeResource("CSV/stg2_32.csv", "Bad end\r\n" + endRow("Bad end."));
    world().runSeconds(2.2);
    EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), "32");
    // Waits for the number, an attached stage and the active scene together, since the number
    // alone does not show that the new stage is there to be read.
    ASSERT_TRUE(runUntil([&] { return app().iChallengeStgNum == 32 && stage() && world().activeScene() == "Game"; }));
    world().runFrames(2);
    EXPECT_FLOAT_EQ(shownFill(), 1.0f) << "the bad-end stage restores nothing from stage 31";
}

TEST_F(GaugeTest, AClearedStagesGaugeIsRestoredByTheNextStageOfTheRun) {
    const std::string script = endRow("One.", "", "0.2") + endRow("Two.", "", "0.3");
    enter(2, 25, script);
    setFills(1.0f, 1.0f);
    playTalk(1);
    playTalk(2);  // wrong: the 0.2 is confirmed, the 0.3 reserved
    EXPECT_FLOAT_EQ(shownFill(), 0.5f);
    EXPECT_FLOAT_EQ(logicFill(), 0.8f);

    probe().bQuestionAns = true;  // the last answer was right
    // Leaving the stage settles what is still reserved: the 0.3 returns to the shown gauge, 0.5
    // becomes 0.8 and matches the logic gauge, and that value is saved under this stage's key.
    probe().chkSkipUseToEnd(2, 26);
    EXPECT_EQ(panels("Good"), 1);
    EXPECT_FLOAT_EQ(shownFill(), 0.8f);
    EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_25"), 0.8f);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    // The save is done at once, but the scene change comes later: not within 1.9 seconds, yet by
    // 3.9.
    world().runSeconds(1.9);
    EXPECT_TRUE(sceneLoads().empty());
    world().runSeconds(2.0);
    EXPECT_FALSE(sceneLoads().empty());

    enter(2, 26, script);
    EXPECT_FLOAT_EQ(shownFill(), 0.8f);
    EXPECT_FLOAT_EQ(logicFill(), 0.8f);

    // A saved 0.0 is not restored: the next stage starts with the scene's fill.
    prefs.setFloat("fJINMON_2_26", 0.0f);
    enter(2, 27, script);
    EXPECT_FLOAT_EQ(shownFill(), 1.0f);
    EXPECT_FLOAT_EQ(logicFill(), 1.0f);
}

TEST_F(GaugeTest, RefillSavesTheRunsKeysAtOnceAndNothingOutsideARun) {
    StgBase& s = enter(2, 27);
    s.allKaifukuJinmon();
    // The refill runs from the run's first stage, 24, up to the current one, 27, so stage 23 gets
    // no key.
    for (int st = 24; st <= 27; ++st) EXPECT_FLOAT_EQ(prefs.getFloat("fJINMON_2_" + std::to_string(st)), 1.0f) << st;
    EXPECT_FALSE(prefs.hasKey("fJINMON_2_23"));
    EXPECT_FALSE(prefs.hasUnsavedChanges());

    StgBase& s4 = enter(4, 10);
    // Chapter 4 has run index 0, so nothing is written, although setPrefsJINMON still builds a key
    // name for the stage.
    s4.allKaifukuJinmon();
    EXPECT_FALSE(prefs.hasKey("fJINMON_4_10"));
    EXPECT_EQ(s4.setPrefsJINMON(), "fJINMON_4_10");
}

}  // namespace
