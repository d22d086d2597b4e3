/*
 * Prepares a saved game for a chosen chapter 2 stage, starts the game there and checks how a route
 * leaves it. A test enters first, which creates the player that the outcome check and the gauge
 * readers dereference. The saved progress is strings of '0' and '1' indexed by stage number, so
 * the checks read single characters of what the game wrote back.
 */
#include "tests/play/Chapter2Play.h"

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace {

// Needs 0 <= ones <= length, since a negative count would turn into a huge size.
std::string flags(int ones, int length) { return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0'); }

// Gives -1 for a missing object or sprite, so that it can't pass for an empty gauge at 0.
float fill(const eng::ObjRef& o) {
    auto* s = o ? o->getComponent<eng::Sprite>() : nullptr;
    return s ? s->fillAmount() : -1.0f;
}

}  // namespace

namespace ch2play {

void Chapter2Play::arrange(int stage) {
    prefs.setString("sStage1_Comp", flags(28, 28));
    prefs.setString("sStage1_Lock_Open", flags(28, 28));
    prefs.setString("sStage2_Comp", flags(stage, 35));
    // One more than the cleared stages, so the entered stage is itself open: stage 3 gives "111"
    // cleared and "1111" open, then zeros.
    prefs.setString("sStage2_Lock_Open", flags(stage + 1, 35));
    prefs.setString("sStage3_Comp", flags(0, 32));
    prefs.setString("sStage3_Lock_Open", flags(0, 32));
    prefs.setString("sStage5_Comp", flags(0, 32));
    prefs.setString("sGalleryCard", "000000000");
    prefs.setString("sFuwaShinrai", "100");
}

StagePlayer& Chapter2Play::enter(int stage, const std::string& root) {
    // A store the test arranged beforehand is kept, along with its own changes to it.
    if (!prefs.hasKey("sStage2_Comp")) arrange(stage);
    auto& w = root.empty() ? startGame() : makeWorld(root);
    if (!root.empty()) {
        w.loadSceneNow("PreTitle");
        w.runFrames(3);
    }
    player = std::make_unique<StagePlayer>(w);
    EXPECT_TRUE(player->enter(2, stage)) << "stage 2_" << stage << " did not start";
    return *player;
}

// A failed ASSERT returns from this function only, and the calling test runs on.
void Chapter2Play::expectOutcome(int stage, const Outcome& outcome) {
    StageDriver& d = player->driver();
    switch (outcome.kind) {
    case Outcome::Result:
        ASSERT_TRUE(d.waitForScene("LoadForGame", 15));
        EXPECT_EQ(prefs.getString("sNextChapter"), "2");
        EXPECT_EQ(prefs.getString("sNextStg"), std::to_string(outcome.stage));
        // After arrange(3), flag 3 here and flag 4 below are still '0', so a route from 3 to 4
        // must have set both.
        EXPECT_EQ(prefs.getString("sStage2_Comp")[std::size_t(stage)], '1');
        EXPECT_EQ(prefs.getString("sStage2_Lock_Open")[std::size_t(outcome.stage)], '1');
        // The default of -1 makes a missing key fail.
        EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
        break;
    case Outcome::Ending:
        ASSERT_TRUE(d.runUntil([&] { return prefs.getString("sPlayingGameStg") == std::to_string(outcome.stage); }, 10));
        // The store can name the ending before its stage runs, hence a second wait that tolerates
        // a null stage.
        ASSERT_TRUE(d.runUntil([&] { return d.stage() && d.stage()->isStarted() &&
                                            AppManager::instance()->iChallengeStgNum == outcome.stage; },
                               10));
        EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "2");
        EXPECT_TRUE(AppManager::instance()->bEndingFlg);
        break;
    case Outcome::Panel: {
        ASSERT_TRUE(d.runUntil([&] { return shown("MiddleObj/Ending(Clone)/Title"); }, 10));
        auto sprite = [&](const char* path) {
            auto* s = world().at(std::string("MiddleObj/Ending(Clone)/") + path)->getComponent<eng::Sprite>();
            return s ? s->spriteName : std::string();
        };
        EXPECT_EQ(sprite("Base/StageNo"), "ending" + outcome.panel);
        EXPECT_EQ(sprite("Base/StageName"), "ending" + outcome.panel + "_");
        EXPECT_EQ(prefs.getString("sStage2_Comp")[std::size_t(stage)], '1');
        break;
    }
    case Outcome::NextChapter:
        ASSERT_TRUE(d.waitForScene("LoadForGame", 15));
        EXPECT_EQ(prefs.getString("sNextChapter"), "3");
        EXPECT_EQ(prefs.getString("sNextStg"), "0");
        // Index 34 is the last of the 35 flags.
        EXPECT_EQ(prefs.getString("sStage2_Comp")[34], '1');
        EXPECT_EQ(prefs.getString("sStage3_Lock_Open")[0], '1');
        break;
    }
}

float Chapter2Play::shownGauge() { return fill(player->driver().game()->goEXP); }
float Chapter2Play::logicGauge() { return fill(player->driver().game()->goEXPhide); }

bool Chapter2Play::shown(const std::string& path) {
    eng::ObjRef o = world().at(path);
    return o && o->activeInHierarchy();
}

}  // namespace ch2play
