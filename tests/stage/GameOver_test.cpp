// The game-over scene, driven as a player: the stage music faded, the mourning music recorded
// but not started, the picture and the button on their timeline, and the way back through
// the relay with input left open during the fade.
#include <gtest/gtest.h>

#include "core/MyMethod.h"
#include "tests/stage/ScenePlayer.h"

namespace {

class GameOverTest : public ScenePlayer {
protected:
    // Leaves the stage music playing at 0.6, registered but stopped, or absent. Its name goes into
    // strBGMName before the scene is entered, because the scene takes the music to fade from there
    // and then replaces the name with its own.
    void enterGameOver(const std::string& music, bool playing) {
        start();
        audioManager()._Stop(std::vector<std::string>{"title"});
        if (!music.empty()) playMusic(music, 0.6f);
        if (!playing) audioManager()._Stop(std::vector<std::string>{music});
        app().strBGMName = music;
        enter("GameOver");
    }
};

TEST_F(GameOverTest, PictureAt1_5SecondsButtonAt4_5NeverEarlier) {
    enterGameOver("zinmon", true);
    EXPECT_FALSE(shown("GameOverView/Base"));
    // The checks sit one frame of 1/60 second on either side of the due time, so a picture that is
    // early or late by more than a frame fails.
    runTo(1.5 - 1.0 / 60);
    EXPECT_FALSE(shown("GameOverView/Base"));
    runTo(1.5 + 1.0 / 60);
    EXPECT_TRUE(shown("GameOverView/Base"));
    runTo(4.5 - 1.0 / 60);
    EXPECT_FALSE(shown("GameOverView/TitleBtn"));
    // The button is still hidden, so this press must have no effect, which the missing sound
    // shows.
    tap("GameOverView/TitleBtn");
    EXPECT_EQ(sounds("startbutton"), 0);
    runTo(4.5 + 1.0 / 60);
    EXPECT_TRUE(shown("GameOverView/TitleBtn"));
}

TEST_F(GameOverTest, StageMusicFadesOverTwoSecondsAndTheMourningMusicIsOnlyRecorded) {
    struct Case {
        const char* music;
        bool playing;
    };
    for (Case c : {Case{"zinmon", true}, Case{"zinmon", false}, Case{"", false}}) {
        SCOPED_TRACE(std::string(c.music) + (c.playing ? " playing" : " silent"));
        enterGameOver(c.music, c.playing);
        EXPECT_EQ(app().strBGMName, "kanashi");
        runTo(1.0);
        if (c.playing) {
            EXPECT_TRUE(audioManager().isPlaySound(c.music));
            // Halfway through the two-second fade, 0.6 has dropped to 0.3. One frame changes it by
            // 0.005, so the tolerance allows about four frames.
            EXPECT_NEAR(audioManager()._ReturnSoundVolume(c.music), 0.3f, 0.02f);
        }
        runTo(2.1);
        EXPECT_FALSE(audioManager().isPlaySound(c.music));
        if (c.playing) {
            // Once the faded music has stopped, its volume is back at the starting 0.6 and not
            // left at 0, so a later play is audible.
            EXPECT_FLOAT_EQ(audioManager()._ReturnSoundVolume(c.music), 0.6f);
        }
        EXPECT_EQ(sounds("kanashi"), 0);
        EXPECT_FALSE(audioManager().isPlaySound("kanashi"));
        EXPECT_GT(audioManager()._ReturnSoundLength("kanashi"), 0.0f);  // registered, ready to play
    }
}

TEST_F(GameOverTest, ButtonGoesBackToTheTitleOnceEvenWhenPressedAgainDuringTheFade) {
    enterGameOver("zinmon", true);
    runTo(4.6);
    tap("GameOverView/TitleBtn");
    const double tapped = world().time();
    EXPECT_EQ(sounds("startbutton"), 1);
    runTo(4.6 + 1.0);
    tap("GameOverView/TitleBtn");  // a press after the first is ignored
    EXPECT_EQ(sounds("startbutton"), 1);
    // A second accepted press would add another fade object here, so one child shows that the
    // repeat was ignored.
    EXPECT_EQ(world().at("MiddleObj")->childCount(), 1u);
    EXPECT_EQ(world().at("MiddleObj")->child(0)->name(), "BlackFadeOut(Clone)");

    // The scene is left two seconds after the first press, within one and a half frames; the
    // second press, a second later, does not restart that time.
    EXPECT_NEAR(leaveTimeSince(tapped), 2.0, 1.5 / 60);
    EXPECT_EQ(app().strLoadScene, "Title");
    // Three frames take the game through the relay: the Load scene comes up first and passes on to
    // the scene named in strLoadScene.
    world().runFrames(3);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene GameOver", "scene Load", "scene Title"}));
}

}  // namespace
