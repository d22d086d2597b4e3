// The game paused the way the window pauses it when it loses the player (focus lost or
// minimised: World::pause, the call the window's pause changes go to): a countdown keeps its
// number and its music holds, and everything goes on from where it stood at the resume.
#include <gtest/gtest.h>

#include "chapters/chapter4/CountdownChoice.h"
#include "core/AudioManager.h"
#include "engine/ui/Sprite.h"
#include "tests/play/Chapter4Play.h"

namespace {

class PausePlay : public Chapter4Play {};

TEST_F(PausePlay, TheCountdownChoiceKeepsItsNumberWhilePaused) {
    enterStage(34);
    ASSERT_TRUE(playTalk(1));
    auto& s = as<Stg4_34>();
    ASSERT_TRUE(s.uisCountNo);
    world().runSeconds(1.5);
    ASSERT_EQ(s.uisCountNo->spriteName, "countdown_4");
    world().pause(true);
    world().runSeconds(10);
    EXPECT_EQ(s.uisCountNo->spriteName, "countdown_4") << "the count stood still";
    EXPECT_EQ(stg().info().name, "Stg4_34") << "no time-up while paused";
    EXPECT_FALSE(stg().bLeaving);
    EXPECT_TRUE(audio.paused()) << "the music holds";
    EXPECT_TRUE(AudioManager::instance()->isPlaySound("kintyou"));
    world().pause(false);
    EXPECT_FALSE(audio.paused());
    world().runSeconds(0.4);
    EXPECT_EQ(s.uisCountNo->spriteName, "countdown_4") << "the second that was running is not skipped";
    world().runSeconds(0.2);
    EXPECT_EQ(s.uisCountNo->spriteName, "countdown_3") << "and then the count goes on";
    world().runSeconds(2.8);
    EXPECT_EQ(s.uisCountNo->spriteName, "countdown_1");
    ASSERT_TRUE(play->runUntil([&] { return stg().bLeaving; }, 2)) << "the time-up comes five game seconds in";
    expectEnding(35);
}

}  // namespace
