// A whole stage played through the game scene on a fixture script: talk 1, a fade and a view
// move, talk 2, then the result route into the between-stages scene with the progress saved.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "stage/StageRegistry.h"
#include "stage/StgBase.h"
#include "tests/play/PlayFixtureStage.h"
#include "tests/support/StageDriver.h"
#include "tests/support/GameTest.h"

namespace fs = std::filesystem;

namespace {

// Each test plays on its own copy of the resources, with PlayFixtureStage registered as Stg1_3.
// The registry outlives the test, so the destructor has to put the earlier entry back.
class FirstStagePlay : public eng::test::GameTest {
protected:
    FirstStagePlay() : root(dataDir / "resources") {
        fs::copy(eng::test::resourceDir(), root, fs::copy_options::recursive);
        // The play fixtures go over the copied resources, replacing files of the same name;
        // without overwrite_existing the copy would fail at the first file already there.
        fs::copy(fs::path(eng::test::fixtureDir()) / "play", root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // add hands back what stood under the key before, or null, and the destructor restores
        // from that.
        before_ = StageRegistry::add("Stg1_3", PlayFixtureStage::classInfo());
    }
    ~FirstStagePlay() override {
        // Null means the key was free before the test, so it is erased rather than left on the
        // fixture.
        if (before_)
            StageRegistry::add("Stg1_3", *before_);
        else
            StageRegistry::erase("Stg1_3");
    }
    fs::path root;

private:
    const eng::ClassInfo* before_ = nullptr;
};

TEST_F(FirstStagePlay, TalkFadeAndMoveTalkThenTheResultRoute) {
    // One character per stage, counted from 0, 28 in all: three marks mean stages 0 to 2 are done,
    // so stage 3 is the one at index 3.
    prefs.setString("sStage1_Comp", "111" + std::string(25, '0'));
    prefs.setString("sStage1_Lock_Open", "1111" + std::string(24, '0'));
    auto& w = makeWorld(root.string());
    w.loadSceneNow("PreTitle");
    w.runFrames(3);
    StageDriver play(w);

    ASSERT_TRUE(play.enter(1, 3));
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1);
    ASSERT_TRUE(play.waitForTalk());
    EXPECT_EQ(play.tapThroughTalk(), (std::vector<std::string>{"talk 1 0: We should look around.",
                                                               "talk 1 1: The study is next door."}));

    // The end row's fade: view 3 is built under it, then talk 2 opens.
    ASSERT_TRUE(play.runUntil([&] { return play.stage()->iNowBg == 3; }, 1));
    ASSERT_TRUE(play.stage()->goBg);
    EXPECT_EQ(play.stage()->goBg->name(), "Bg03(Clone)");
    ASSERT_TRUE(play.waitForTalk(2));
    EXPECT_EQ(play.tapThroughTalk(), (std::vector<std::string>{"talk 2 0: So this is the study.",
                                                               "talk 2 1: That settles it."}));

    ASSERT_TRUE(play.waitForScene("LoadForGame"));
    EXPECT_EQ(prefs.getString("sStage1_Comp", ""), "1111" + std::string(24, '0'));
    // Finishing stage 3 adds one mark to each string: index 3 becomes done, index 4 becomes open.
    EXPECT_EQ(prefs.getString("sStage1_Lock_Open", ""), "11111" + std::string(23, '0'));
    EXPECT_EQ(prefs.getString("sNextChapter", ""), "1");
    EXPECT_EQ(prefs.getString("sNextStg", ""), "4");
    EXPECT_EQ(AppManager::instance()->iNextStgNum, 4);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
    const auto loads = sceneLoads();
    // With fewer than three loads, end() - 3 below would point before the start.
    ASSERT_GE(loads.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(loads.end() - 3, loads.end())),
              (std::vector<std::string>{"scene Game", "scene Load", "scene LoadForGame"}));
}

}  // namespace
