// The chapter title card scene "StartStage", driven as a player: the card of the chapter being
// entered, the jingle and the base on their timeline, the music hand-over, and the start
// button's single departure through the relay.
#include <gtest/gtest.h>

#include "core/MyMethod.h"
#include "engine/ui/Sprite.h"
#include "stage/StartStageManager.h"
#include "tests/stage/ScenePlayer.h"

namespace {

class TitleCardTest : public ScenePlayer {
protected:
    void enterCard(int chapter, const std::string& music) {
        start();
        app().iChallengeChapter = chapter;
        app().strBGMName = music;
        app().bScGoToStart = true;
        enter("StartStage");
    }
    std::string sprite(const std::string& path) {
        return world().at(path)->getComponent<eng::Sprite>()->spriteName;
    }
    StartStageManager& manager() { return *world().at("SceneManager")->getComponent<StartStageManager>(); }
};

TEST_F(TitleCardTest, ShowsTheCardOfTheChapterBeingEntered) {
    struct Case {
        int chapter;
        const char *number, *name;
    };
    for (Case c : {Case{1, "start01", "start01_"}, Case{3, "start03", "start03_"}, Case{5, "start05", "start05_"}}) {
        SCOPED_TRACE(c.chapter);
        start();
        app().iChallengeChapter = c.chapter;
        app().bScGoToStart = true;
        enter("StartStage");
        EXPECT_EQ(sprite("Card/StageNo"), c.number);
        EXPECT_EQ(sprite("Card/StageName"), c.name);
        EXPECT_EQ(manager().iStartStageNo, c.chapter);
        EXPECT_FALSE(app().bScGoToStart);
    }
}

TEST_F(TitleCardTest, JingleAt1_1SecondsAndTheBaseAt2Seconds) {
    enterCard(2, "title");
    EXPECT_EQ(app().strBGMName, "stagestart");
    runTo(1.1 - 1.0 / 60);
    EXPECT_EQ(sounds("stagestart"), 0);
    runTo(1.1 + 1.0 / 60);
    EXPECT_EQ(sounds("stagestart"), 1);
    EXPECT_TRUE(audioManager().isPlaySound("stagestart"));

    tap("Card/Base/StartBtn");  // still hidden with its base: the tap reaches nothing
    EXPECT_EQ(sounds("startbutton"), 0);
    runTo(2.0 - 1.0 / 60);
    EXPECT_FALSE(shown("Card/Base"));
    runTo(2.0 + 1.0 / 60);
    EXPECT_TRUE(shown("Card/Base/StartBtn"));
    EXPECT_EQ(sounds("stagestart"), 1);
}

TEST_F(TitleCardTest, MusicPlayingOnArrivalFadesOut) {
    struct Case {
        const char* recorded;  // AppManager.strBGMName on arrival
        const char* playing;   // what is heard on arrival
    };
    // With no music recorded the title theme is the one faded out.
    for (Case c : {Case{"", "title"}, Case{"title", "title"}, Case{"zinmon", "zinmon"}}) {
        SCOPED_TRACE(c.recorded);
        start();
        playMusic(c.playing, 0.8f);
        app().strBGMName = c.recorded;
        enter("StartStage");
        const float before = audioManager()._ReturnSoundVolume(c.playing);
        runTo(0.5);
        EXPECT_TRUE(audioManager().isPlaySound(c.playing));
        EXPECT_LT(audioManager()._ReturnSoundVolume(c.playing), before * 0.8f);
        runTo(1.0 + 1.0 / 60);
        EXPECT_FALSE(audioManager().isPlaySound(c.playing));
        audioManager()._Stop(std::vector<std::string>{"stagestart"});
    }
}

TEST_F(TitleCardTest, StartButtonLeavesOnceThroughTheRelay) {
    enterCard(1, "title");
    runTo(2.1);
    tap("Card/Base/StartBtn");
    const double tapped = world().time();
    EXPECT_TRUE(shown("AllNonActive"));
    tap("Card/Base/StartBtn");  // the blocker covers the screen now
    EXPECT_EQ(sounds("startbutton"), 1);
    ASSERT_EQ(MyMethod::GetChildren(world().at("MiddleObj"), true).size(), 2u);
    EXPECT_EQ(world().at("MiddleObj")->child(0)->name(), "BlackFadeOut(Clone)");

    EXPECT_NEAR(leaveTimeSince(tapped), 2.0, 1.5 / 60);
    EXPECT_EQ(app().strLoadScene, "Game");
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene StartStage", "scene Load"}));
    world().step();
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene StartStage", "scene Load", "scene Game"}));
}

}  // namespace
