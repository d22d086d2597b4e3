/*
 * Builds a saved game that stops just short of the stage under test, starts the game on it, and
 * later compares the store and scene with the exit a route should take. The seeded progress flags
 * and the final checks depend on each other: a flag that starts as 0 and reads 1 afterwards was
 * written by the playthrough. A stage has to be entered before the outcome or gauge helpers run,
 * as they reach the game through the player created there.
 */
#include "tests/play/Chapter3Play.h"

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace {

// Needs ones <= length, since a negative difference turns into a huge size; flags(3, 5) gives
// "11100".
std::string flags(int ones, int length) {
    return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
}

// A missing object or sprite gives -1, which can't be mistaken for an empty gauge at 0.
float fill(const eng::ObjRef& o) {
    auto* s = o ? o->getComponent<eng::Sprite>() : nullptr;
    return s ? s->fillAmount() : -1.0f;
}

}  // namespace

void Chapter3Play::arrange(int stage) {
    prefs.setString("sStage1_Comp", flags(28, 28));
    prefs.setString("sStage1_Lock_Open", flags(28, 28));
    prefs.setString("sStage2_Comp", flags(35, 35));
    prefs.setString("sStage2_Lock_Open", flags(35, 35));
    // For stage 4 the first four flags are set here and the first five below, so stage 4 is open
    // but not yet cleared.
    prefs.setString("sStage3_Comp", flags(stage, 32));
    prefs.setString("sStage3_Lock_Open", flags(stage + 1, 32));
    prefs.setString("sStage4_Comp", flags(0, 37));
    prefs.setString("sStage4_Lock_Open", flags(0, 37));
    prefs.setString("sStage5_Comp", flags(0, 32));
    prefs.setString("sGalleryCard", "000000000");
    prefs.setString("sFuwaShinrai", "100");
}

StagePlayer& Chapter3Play::enter(int stage) {
    // A store the test has already arranged is kept, along with its changes, so both calls must
    // name the same stage.
    if (!prefs.hasKey("sStage3_Comp")) arrange(stage);
    auto& w = startGame();
    player = std::make_unique<StagePlayer>(w);
    // ASSERT can't be used in a function that returns a value, so a failed start is recorded and
    // the test runs on.
    EXPECT_TRUE(player->enter(3, stage)) << "stage 3_" << stage << " did not start";
    return *player;
}

void Chapter3Play::expectOutcome(int stage, const Ch3Outcome& outcome) {
    StageDriver& d = player->driver();
    switch (outcome.kind) {
    case Ch3Outcome::Result:
        ASSERT_TRUE(d.waitForScene("LoadForGame", 15));
        EXPECT_EQ(prefs.getString("sNextChapter"), "3");
        EXPECT_EQ(prefs.getString("sNextStg"), std::to_string(outcome.stage));
        EXPECT_EQ(prefs.getString("sStage3_Comp")[std::size_t(stage)], '1');
        EXPECT_EQ(prefs.getString("sStage3_Lock_Open")[std::size_t(outcome.stage)], '1');
        // The default of -1 tells a value never written from a stored 0.
        EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
        break;
    case Ch3Outcome::Ending:
        ASSERT_TRUE(d.runUntil([&] { return prefs.getString("sPlayingGameStg") == std::to_string(outcome.stage); }, 10));
        // The stage can be null while scenes change, so it is tested on each pass.
        ASSERT_TRUE(d.runUntil([&] { return d.stage() && d.stage()->isStarted() &&
                                            AppManager::instance()->iChallengeStgNum == outcome.stage; },
                               10));
        EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "3");
        EXPECT_EQ(prefs.getString("sStage3_Lock_Open")[std::size_t(outcome.stage)], '1');
        EXPECT_TRUE(AppManager::instance()->bEndingFlg);
        break;
    case Ch3Outcome::Panel: {
        ASSERT_TRUE(d.runUntil([&] { return shown("MiddleObj/Ending(Clone)/Title"); }, 10));
        auto sprite = [&](const char* path) {
            auto* s = world().at(std::string("MiddleObj/Ending(Clone)/") + path)->getComponent<eng::Sprite>();
            return s ? s->spriteName : std::string();
        };
        EXPECT_EQ(sprite("Base/StageNo"), "ending05");
        EXPECT_EQ(sprite("Base/StageName"), "ending05_");
        EXPECT_EQ(prefs.getString("sStage3_Comp")[std::size_t(stage)], '1');
        break;
    }
    case Ch3Outcome::NextChapter:
        ASSERT_TRUE(d.waitForScene("LoadForGame", 15));
        EXPECT_EQ(prefs.getString("sNextChapter"), "4");
        EXPECT_EQ(prefs.getString("sNextStg"), "0");
        // Index 31 is the last of chapter 3's 32 flags.
        EXPECT_EQ(prefs.getString("sStage3_Comp")[31], '1');
        EXPECT_EQ(prefs.getString("sStage4_Lock_Open")[0], '1');
        break;
    case Ch3Outcome::GameOver:
        ASSERT_TRUE(d.waitForScene("GameOver", 15));
        EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
        break;
    }
}

void Chapter3Play::playToResult(const Ch3Route& r) {
    StagePlayer& p = enter(r.stage);
    ASSERT_TRUE(p.play(r.steps));
    expectOutcome(r.stage, {Ch3Outcome::Result, r.next});
}

float Chapter3Play::shownGauge() { return fill(player->driver().game()->goEXP); }
float Chapter3Play::logicGauge() { return fill(player->driver().game()->goEXPhide); }

// A missing object counts as not shown, as does one under an inactive parent.
bool Chapter3Play::shown(const std::string& path) {
    eng::ObjRef o = world().at(path);
    return o && o->activeInHierarchy();
}
