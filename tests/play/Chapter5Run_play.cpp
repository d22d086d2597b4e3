// The interrogation run's gauge as the player feels it: carried from the stage before,
// lowered by wrong steps, taken back by right ones, emptied into the bad end, and refilled
// for the stages played before that bad end.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter5Support.h"

namespace ch5play {
namespace {

constexpr float kNear = 0.001f;

class Chapter5Run : public Chapter5Play {
protected:
    void SetUp() override { arrangeStore(); }
    float stored(int iStage) { return prefs.getFloat("fJINMON_5_" + std::to_string(iStage), -1.0f); }
    bool hasStored(int iStage) { return prefs.hasKey("fJINMON_5_" + std::to_string(iStage)); }
    bool goodShown() { return w->findByName("Good(Clone)", false).valid(); }
};

struct Carried {
    const char* name;
    bool bStore;
    float fStored;
    float fExpected;
};

void PrintTo(const Carried& c, std::ostream* os) { *os << c.name; }

class Chapter5Carried : public Chapter5Run, public ::testing::WithParamInterface<Carried> {};

// An absent key and a stored 0.0 alike leave the game scene's full gauge.
TEST_P(Chapter5Carried, StageTenStartsWithTheGaugeStageNineLeft) {
    const Carried& c = GetParam();
    if (c.bStore) prefs.setFloat("fJINMON_5_9", c.fStored);
    enter(10);
    EXPECT_TRUE(w->at("TopObj/Header/PowerGauge")->activeSelf());
    EXPECT_NEAR(shownGauge(), c.fExpected, kNear);
    EXPECT_NEAR(logicGauge(), c.fExpected, kNear);
}

INSTANTIATE_TEST_SUITE_P(Gauge, Chapter5Carried,
                         ::testing::Values(Carried{"KeyAbsent", false, 0, 1.0f}, Carried{"StoredZero", true, 0.0f, 1.0f},
                                           Carried{"Stored035", true, 0.35f, 0.35f}),
                         [](const ::testing::TestParamInfo<Carried>& i) { return std::string(i.param.name); });

// The stage before the run saves no gauge, so the run always starts with the scene's gauge.
TEST_F(Chapter5Run, TheStageBeforeTheRunSavesNoGauge) {
    enter(8);
    ASSERT_TRUE(play({talks(1)}));
    ASSERT_TRUE(driver->waitForScene("LoadForGame"));
    EXPECT_FALSE(hasStored(8));
}

// Two wrong presentations: the first lowers the shown gauge, the second confirms that drop on
// the logic gauge ("miss") and lowers the shown one again. The right one then ends the stage;
// its talk changes nothing, so the exit takes the pending drop back ("good") and saves the
// raised gauge, two seconds later leaving for stage 11.
TEST_F(Chapter5Run, WrongStepsCostAndTheRightPresentationTakesTheLastDropBack) {
    enter(10);
    ASSERT_TRUE(play({talks(1), present("char1"), talks(1)}));
    EXPECT_NEAR(shownGauge(), 0.8f, kNear);
    EXPECT_NEAR(logicGauge(), 1.0f, kNear);
    ASSERT_TRUE(play({present("char2"), talks(1)}));
    EXPECT_NEAR(shownGauge(), 0.6f, kNear);
    EXPECT_NEAR(logicGauge(), 0.8f, kNear);
    EXPECT_TRUE(w->findByName("Miss(Clone)", false).valid());

    ASSERT_TRUE(play({present("char7"), talks(1)}));
    EXPECT_TRUE(goodShown());
    EXPECT_NEAR(shownGauge(), 0.8f, kNear);
    EXPECT_NEAR(stored(10), 0.8f, kNear) << "saved as the route starts, after the take-back";
    EXPECT_FALSE(driver->runUntil([&] { return w->activeScene() == "LoadForGame"; }, 1.5));
    EXPECT_TRUE(driver->waitForScene("LoadForGame"));
    EXPECT_EQ(prefs.getString("sNextStg", ""), "11");
}

// Stage 11 carries the pending drop of a wrong answer into the right one: "good" at the exit.
TEST_F(Chapter5Run, ARightAnswerAfterAWrongOneLeavesWithTheGaugeRaised) {
    enter(11);
    ASSERT_TRUE(play({talks(1), answer("To ask for money"), talks(1)}));
    EXPECT_NEAR(shownGauge(), 0.8f, kNear);
    ASSERT_TRUE(play({answer("To return the letters"), talks(1)}));
    EXPECT_TRUE(goodShown());
    EXPECT_NEAR(stored(11), 1.0f, kNear);
    EXPECT_TRUE(driver->waitForScene("LoadForGame"));
}

// Stage 12's right presentations keep the presenting part: the pending drop is taken back and
// the right talk's own change then applies as a new drop, taken back again at the exit.
TEST_F(Chapter5Run, StageTwelvesRightTalkStillAppliesItsOwnChange) {
    enter(12);
    ASSERT_TRUE(play({talks(1), present("item65"), talks(1)}));
    EXPECT_NEAR(shownGauge(), 0.8f, kNear);
    ASSERT_TRUE(play({present("item64"), talks(1)}));
    EXPECT_TRUE(goodShown());
    EXPECT_NEAR(shownGauge(), 0.9f, kNear);
    EXPECT_NEAR(logicGauge(), 1.0f, kNear);
    ASSERT_TRUE(play({present("item65"), talks(1)}));
    EXPECT_TRUE(driver->waitForScene("LoadForGame"));
    EXPECT_NEAR(stored(12), 1.0f, kNear);
}

// A stage left with a drop pending and no right step since keeps it: stage 9's wrong second
// answer saves the gauge of that moment over the bad end's refill.
TEST_F(Chapter5Run, StageNineKeepsTheGaugeOfItsWrongAnswerOverTheRefill) {
    enter(9);
    ASSERT_TRUE(play({talks(1), answer("You were in the laboratory"), talks(1), answer("A ring of keys"), talks(1)}));
    ASSERT_TRUE(waitForStageLoad(16));
    EXPECT_NEAR(stored(9), 0.7f, kNear);
    EXPECT_NEAR(shownGauge(), 1.0f, kNear) << "stage 16 has no gauge of its own";
}

// Stage 12 entered with 0.35 left: three wrong presentations empty the logic gauge, and one
// second later the ending route takes the bad end. Every stage of the run up to 12 is refilled;
// the later ones are untouched.
TEST_F(Chapter5Run, TheEmptyGaugeLeadsToTheBadEndAndRefillsTheRunSoFar) {
    prefs.setFloat("fJINMON_5_11", 0.35f);
    for (int s : {9, 10}) prefs.setFloat("fJINMON_5_" + std::to_string(s), 0.5f);
    enter(12);
    ASSERT_TRUE(play({talks(1), present("item1"), talks(1), present("item9"), talks(1), present("item22"), talks(1)}));
    EXPECT_NEAR(logicGauge(), 0.0f, kNear);
    EXPECT_TRUE(driver->game()->goAllNotActive->activeSelf());
    ASSERT_TRUE(waitForStageLoad(16));
    for (int s = 9; s <= 12; ++s) EXPECT_NEAR(stored(s), 1.0f, kNear) << "fJINMON_5_" << s;
    for (int s = 13; s <= 15; ++s) EXPECT_FALSE(hasStored(s)) << "fJINMON_5_" << s;
    EXPECT_EQ(compMark(12), '0') << "a lost stage is not cleared";
    EXPECT_EQ(prefs.getString("sStage5_Lock_Open", "")[16], '1');
    EXPECT_TRUE(app().bEndingFlg);
}

// Without the seal stage 13 opens on its bad-end talk: no gauge of its own is saved, the run
// so far is refilled.
TEST_F(Chapter5Run, StageThirteenWithoutTheSealRefillsWithoutSaving) {
    enter(13);
    ASSERT_TRUE(play({talks(1)}));
    EXPECT_EQ(driver->talkRows().front().rfind("talk 5 0:", 0), 0u);
    ASSERT_TRUE(waitForStageLoad(16));
    for (int s = 9; s <= 13; ++s) EXPECT_NEAR(stored(s), 1.0f, kNear) << "fJINMON_5_" << s;
}

// Stage 13's answer "Taro" skips the gauge change of the talk it opens; the wrong presentation
// after it costs as usual.
TEST_F(Chapter5Run, TheAnswerThatLocksTheGaugeSkipsOneChangeOnly) {
    prefs.setString("sStampBreak", "100");
    enter(13);
    ASSERT_TRUE(play({talks(1), answer("Taro asked you"), talks(1)}));
    EXPECT_NEAR(shownGauge(), 1.0f, kNear);
    ASSERT_TRUE(play({present("item1"), talks(1)}));
    EXPECT_NEAR(shownGauge(), 0.8f, kNear);
}

}  // namespace
}  // namespace ch5play
