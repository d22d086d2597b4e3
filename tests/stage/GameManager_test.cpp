// The game scene: which stage class is attached, the mute toggle, releasing input.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/ProbeStages.h"
#include "tests/stage/StageSceneTest.h"

namespace {

class GameManagerTest : public StageSceneTest {
protected:
    // The names registered here are the ones the scene builds for its lookup: chapter 1 and stage
    // 6 give "Stg1_6", and side story 3 gives "SSChara3".
    void SetUp() override {
        registerStage("Stg1_6", ProbeStage::classInfo());
        registerStage("SSChara3", ProbeSideStory::classInfo());
    }
};

// A sideStory of 0 leaves the choice to chapter and stage; in the cases below, side story 3
// overrides both.
struct AttachCase {
    const char* what;
    int chapter, stage, sideStory;
    const char* attached;  // class name, or "" for none
    const char* logged;    // part of the engine-log line, or ""
};

TEST_F(GameManagerTest, AttachesTheStageClassFoundByName) {
    const AttachCase cases[] = {
        {"chapter 1 stage 6", 1, 6, 0, "ProbeStage", ""},
        {"side story 3 whatever the stage fields hold", 1, 6, 3, "ProbeSideStory", ""},
        {"side story 3 with other stage fields", 4, 0, 3, "ProbeSideStory", ""},
        {"a stage no class is registered for", 9, 99, 0, "", "no stage class named Stg9_99"},
        {"a side-story number out of range", 1, 6, 11, "", "side story 11 does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = enterGame(c.chapter, c.stage, c.sideStory);
        StgBase* s = stage();
        // A null stage becomes an empty string, so "no stage attached" compares equal to an empty
        // attached field without touching the pointer.
        EXPECT_EQ(s ? s->info().name : std::string(), c.attached);
        // With logged empty the check is skipped, so a successful attach does not assert that the
        // log stayed silent.
        if (*c.logged) {
            EXPECT_TRUE(w.log.engineHas(c.logged));
        }
        // The scene keeps running with or without a stage.
        w.runSeconds(0.5);
        EXPECT_EQ(w.activeScene(), "Game");
        EXPECT_TRUE(w.at("SceneManager")->getComponent<GameManager>());
        // Drops this case's lines so that they cannot satisfy the log check of a later one.
        w.log.clear();
    }
}

TEST_F(GameManagerTest, StageComponentSitsBesideTheGameManagerAndCachesIt) {
    enterGame(1, 6);
    auto* probe = dynamic_cast<ProbeStage*>(stage());
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->GC_GameManager.get(), &gameManager());
    EXPECT_EQ(world().at("SceneManager")->tag(), "SceneManager");
}

TEST_F(GameManagerTest, MuteToggledTwiceTurnsSoundBackOnAndPlaysButtonOnce) {
    auto& w = enterGame(1, 6);
    AudioManager::instance()->_SetData("button", enumSoundType::SE, false, 1.0f, false);
    GameManager& gm = gameManager();
    // Counts trace lines equal to the whole string since the trace began, so the result is a
    // running total: 0 after muting, 1 after unmuting.
    auto buttonPlays = [&w] {
        return std::count(w.log.trace().begin(), w.log.trace().end(), std::string("sound button"));
    };

    ASSERT_TRUE(w.send("SceneManager", "setSEOnOff", eng::Args{}));
    EXPECT_FALSE(gm.bSound);
    EXPECT_EQ(audio.masterVolume(), 0.0f);
    EXPECT_EQ(gm.uisSound->spriteName, "establish_sound1");
    EXPECT_EQ(buttonPlays(), 0);

    ASSERT_TRUE(w.send("SceneManager", "setSEOnOff", eng::Args{}));
    EXPECT_TRUE(gm.bSound);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_EQ(gm.uisSound->spriteName, "establish_sound2");
    EXPECT_EQ(buttonPlays(), 1);
}

// The master volume is held by the audio object, which outlasts the scene, while bSound belongs to
// the GameManager of the scene just entered. After re-entry the two differ: bSound is true and the
// volume still 0.
TEST_F(GameManagerTest, MutedVolumeOutlivesTheSceneWhileTheToggleStartsOn) {
    auto& w = enterGame(1, 6);
    w.send("SceneManager", "setSEOnOff", eng::Args{});
    enterGame(1, 6);
    EXPECT_TRUE(gameManager().bSound);
    EXPECT_EQ(audio.masterVolume(), 0.0f);
}

TEST_F(GameManagerTest, TouchAvailableReleasesInputExceptInTheFirstStage) {
    // Stage 0 is the case where touchAvailable leaves both objects active; stage 6 stands for a
    // later stage, where it switches them off.
    for (int stageNo : {0, 6}) {
        SCOPED_TRACE(stageNo);
        enterGame(1, stageNo);
        GameManager& gm = gameManager();
        ASSERT_TRUE(gm.goAllNotActive->activeSelf());
        ASSERT_TRUE(gm.goFadeIn->activeSelf());
        gm.touchAvailable();
        EXPECT_EQ(gm.goAllNotActive->activeSelf(), stageNo == 0);
        EXPECT_EQ(gm.goFadeIn->activeSelf(), stageNo == 0);
    }
}

TEST_F(GameManagerTest, FinishedFadeInReleasesInput) {
    auto& w = enterGame(1, 6);
    // No direct touchAvailable call is made here: two seconds are enough for the scene's own
    // fade-in to end and free the input.
    w.runSeconds(2);
    EXPECT_FALSE(gameManager().goAllNotActive->activeSelf());
}

TEST_F(GameManagerTest, ResetPopUpHintDestroysThePopUpAndForgetsIt) {
    auto& w = enterGame(1, 6);
    GameManager& gm = gameManager();
    // This second reference watches the object itself. Checking goPopUpHint alone would also pass
    // if the field were cleared and the object left alive.
    eng::ObjRef popUp = w.createObject("HintPopUp", gm.goMiddleObj);
    gm.goPopUpHint = popUp;
    w.send("SceneManager", "resetPopUpHint", eng::Args{});
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(gm.goPopUpHint);
}

TEST_F(GameManagerTest, AddStrStoresCopiesFollowedByZero) {
    enterGame(1, 6);
    // The count is one less than the copies written: 2 stores "1" three times, then the closing 0.
    gameManager().addStr(2, "1", "sTestFlags");
    EXPECT_EQ(prefs.getString("sTestFlags", ""), "1110");
}

}  // namespace
