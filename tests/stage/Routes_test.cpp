// The routes out of a stage: what each writes to the store, where it leads and when, the
// first-clear analytics event, the ending screen and a quit in the middle of a stage.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/stage/StageSceneTest.h"
#include "tests/stage/TalkProbeStage.h"

namespace fs = std::filesystem;

namespace {

class RoutesTest : public StageSceneTest {
protected:
    // Every flag string starts as all '0', one character per stage: 28 for chapter 1 and 35 for
    // chapter 2, the counts chkStgCount gives. A '1' found later was therefore written by the
    // route under test.
    void SetUp() override {
        const fs::path bundled = eng::test::resourceDir();
        // Without skip_existing, fs::copy throws on a file that is already there, so Common must
        // not yet hold the bundled files; the Scenes copy below keeps existing ones.
        fs::copy(bundled / "Common", root / "Common", fs::copy_options::recursive);
        // The scenes the routes lead to (the relay and its targets), as bundled.
        fs::copy(bundled / "Scenes", root / "Scenes", fs::copy_options::recursive | fs::copy_options::skip_existing);
        for (int ch = 1; ch <= 2; ++ch) {
            prefs.setString("sStage" + std::to_string(ch) + "_Comp", std::string(ch == 1 ? 28 : 35, '0'));
            prefs.setString("sStage" + std::to_string(ch) + "_Lock_Open", std::string(ch == 1 ? 28 : 35, '0'));
        }
    }
    // The probe class is registered under the stage's own name, such as "Stg1_3", before the game
    // scene is entered. The log is cleared afterwards, so sceneLoads() lists just the loads caused
    // by the route.
    StgBase& enter(int chapter, int stage) {
        registerStage("Stg" + std::to_string(chapter) + "_" + std::to_string(stage), TalkProbeStage::classInfo());
        enterGame(chapter, stage);
        world().log.clear();
        return *this->stage();
    }
    // at() throws on a missing key or a short string, so a bad position fails the test instead of
    // reading out of bounds.
    char flag(const std::string& key, int pos) { return prefs.getString(key, "").at(std::size_t(pos)); }
    // A file that does not exist reads as an empty string, in which find() gives npos.
    std::string analyticsText() {
        std::ifstream in(analytics.file());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(RoutesTest, ResultRecordsTheClearTheNextStageAndGoesToTheBetweenStagesScene) {
    StgBase& s = enter(1, 3);
    // The arguments name the next stage, while the clear belongs to the stage being played:
    // entering 1-3 and passing (1, 4) sets index 3 of the clear string and index 4 of the unlock
    // string.
    s.startRoutine(s.scGoToResult(1, 4), "scGoToResult");
    EXPECT_TRUE(s.bScGoToResult);
    EXPECT_TRUE(gameManager().goAllNotActive->activeSelf());
    EXPECT_TRUE(gameManager().goFadeOut->getComponent<eng::TweenAlpha>()->enabled());
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1);  // nothing written before 0.5 s

    world().runSeconds(0.55);
    EXPECT_EQ(flag("sStage1_Comp", 3), '1');
    EXPECT_EQ(flag("sStage1_Lock_Open", 4), '1');
    // Three zeros, the '1' and 24 zeros make up the 28 positions, so this also proves that no
    // other stage was marked.
    EXPECT_EQ(prefs.getString("sStage1_Comp", ""), "0001" + std::string(24, '0'));
    EXPECT_EQ(prefs.getString("sNextChapter", ""), "1");
    EXPECT_EQ(prefs.getString("sNextStg", ""), "4");
    EXPECT_EQ(app().iNextStgNum, 4);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
    EXPECT_NE(analyticsText().find("Comp_Stage"), std::string::npos);
    EXPECT_NE(analyticsText().find("\"1_3\":1"), std::string::npos);
    // The Load scene is only a relay, so a few more frames are needed before the final target
    // shows up in the log.
    world().runFrames(3);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene LoadForGame"}));
}

TEST_F(RoutesTest, AReplaySendsNoFirstClearEvent) {
    // Index 3 is already '1' before the stage is entered, which makes this run a replay.
    prefs.setString("sStage1_Comp", "0001" + std::string(24, '0'));
    StgBase& s = enter(1, 3);
    s.startRoutine(s.scGoToResult(1, 4), "scGoToResult");
    world().runSeconds(0.6);
    EXPECT_EQ(analyticsText().find("Comp_Stage"), std::string::npos);
}

// Chapter 1 has indexes 0 to 27. The stage played is 26, yet the route marks 27 and leaves 26 at
// '0'.
TEST_F(RoutesTest, ChapterStartMarksTheChaptersLastPositionAndOpensTheNextChapter) {
    StgBase& s = enter(1, 26);
    s.startRoutine(s.scGoToStart(2, 0), "scGoToStart");
    EXPECT_TRUE(app().bScGoToStart);
    EXPECT_FLOAT_EQ(gameManager().goFadeOut->getComponent<eng::TweenAlpha>()->duration, 2);
    // Just past the two-second fade checked above, by when the flags and the challenge position
    // have been written.
    world().runSeconds(2.05);
    EXPECT_EQ(flag("sStage1_Comp", 27), '1');
    EXPECT_EQ(flag("sStage1_Comp", 26), '0');
    EXPECT_EQ(flag("sStage2_Lock_Open", 0), '1');
    EXPECT_EQ(app().iChallengeChapter, 2);
    EXPECT_EQ(app().iChallengeStgNum, 0);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
    world().runFrames(3);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene LoadForGame"}));
}

// The clear goes to the stage just played, index 20, while the target 28 goes to the playing keys
// and iChallengeStgNum. The relay then leads straight to Game rather than LoadForGame.
TEST_F(RoutesTest, EndingRouteMakesTheEndingStageTheStageBeingPlayed) {
    StgBase& s = enter(1, 20);
    s.startRoutine(s.scGoToEnding(1, 28), "scGoToEnding");
    EXPECT_TRUE(app().bEndingFlg);
    EXPECT_TRUE(world().at("BottomObj")->findChild("BlackFadeOut(Clone)"));
    world().runSeconds(2.05);
    EXPECT_EQ(flag("sStage1_Comp", 20), '1');
    EXPECT_EQ(prefs.getString("sPlayingGameChapter", ""), "1");
    EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), "28");
    EXPECT_EQ(app().iChallengeStgNum, 28);
    world().runFrames(3);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene Game"}));
}

TEST_F(RoutesTest, MyPageCountsTheStageAsInterruptedExceptInASideStory) {
    for (bool sideStory : {false, true}) {
        SCOPED_TRACE(sideStory ? "side story" : "stage");
        StgBase& s = enter(1, 5);
        // Set before the routine starts, because its first step both reads the flag and clears it;
        // the checks below run before any time passes.
        app().bSSFlg = sideStory;
        // 7 is a marker the route never writes, so finding it again proves the key was left alone,
        // where a 0 or 1 could have been written.
        prefs.setInt("iPlayingGameContinue", 7);
        s.startRoutine("scGoToMyPage");
        EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), sideStory ? 7 : 1);
        EXPECT_FALSE(app().bSSFlg);
        world().runSeconds(2.1);
        EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene MyPage"}));
    }
}

TEST_F(RoutesTest, GameOverClearsThePlayAfterFourSeconds) {
    StgBase& s = enter(1, 5);
    s.startRoutine("scGoToGameOver");
    // Sampling at 3.9 and then 4.1 seconds brackets the four-second wait: the key must still be 1
    // at the first and 0 at the second.
    world().runSeconds(3.9);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1);
    world().runSeconds(0.2);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
    world().runFrames(3);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene GameOver"}));
}

TEST_F(RoutesTest, EndingScreenNamesItsPicturesAndOffersTheTitle) {
    StgBase& s = enter(1, 27);
    // The argument is the suffix of the picture names: "03" gives "ending03" for the number and
    // "ending03_" for the name. The clear flag is written in the routine's first step, before any
    // wait.
    s.startRoutine("scMakeEnding", std::string("03"));
    EXPECT_EQ(flag("sStage1_Comp", 27), '1');
    ASSERT_TRUE(s.goSceneFadeOut);
    EXPECT_EQ(s.goSceneFadeOut->getComponent<eng::Sprite>()->depth, 1100);
    EXPECT_FLOAT_EQ(s.goSceneFadeOut->getComponent<eng::TweenAlpha>()->duration, 2);
    world().runSeconds(2.05);
    ASSERT_TRUE(s.goEnding);
    EXPECT_TRUE(s.goEnding->findChild("Base")->activeSelf());
    EXPECT_EQ(s.goEnding->findChild("Base/StageNo")->getComponent<eng::Sprite>()->spriteName, "ending03");
    EXPECT_EQ(s.goEnding->findChild("Base/StageName")->getComponent<eng::Sprite>()->spriteName, "ending03_");
    EXPECT_FALSE(s.goEnding->findChild("Title")->activeSelf());
    // The screen comes in two stages of about two seconds: Base is up at 2.05, and Title follows
    // by 4.1, when the input block is also lifted.
    world().runSeconds(2.05);
    EXPECT_TRUE(s.goEnding->findChild("Title")->activeSelf());
    EXPECT_FALSE(gameManager().goAllNotActive->activeSelf());
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1);  // the stage stays on this screen
}

TEST_F(RoutesTest, AQuitInTheMiddleOfAStageCountsAsInterrupted) {
    StgBase& s = enter(1, 5);
    // Entering a stage leaves this key at 1, so it is reset first; otherwise the check below would
    // pass without the quit handler writing anything.
    prefs.setInt("iPlayingGameContinue", 0);
    app().bEndingFlg = true;
    s.onApplicationQuit();
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1);
    EXPECT_FALSE(app().bEndingFlg);
    EXPECT_FALSE(app().bSSFlg);
}

TEST_F(RoutesTest, StageCountsByChapter) {
    StgBase& s = enter(1, 5);
    // Indexed by chapter. 0 and 6 lie just outside chapters 1 to 5 and must give 0.
    const int expected[] = {0, 28, 35, 32, 37, 32, 0};
    for (int ch = 0; ch <= 6; ++ch) EXPECT_EQ(s.chkStgCount(ch), expected[ch]) << ch;
}

}  // namespace
