#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GameTest.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A silent 8 kHz, 8-bit mono WAV clip of the given length.
void writeWav(const std::filesystem::path& file, double seconds) {
    const unsigned rate = 8000, samples = static_cast<unsigned>(seconds * rate);
    auto le = [](unsigned v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return s;
    };
    std::string fmt = le(1, 2) + le(1, 2) + le(rate, 4) + le(rate, 4) + le(1, 2) + le(8, 2);
    std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(samples, 4) + std::string(samples, '\x80');
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "RIFF" + le(static_cast<unsigned>(body.size()), 4) + body;
}

// A world over a folder of short clips, on the headless platform (silent audio advanced every
// frame), with the audio player created as it is at start-up.
class AudioManagerTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        auto root = dataDir / "resources";
        writeWav(root / "Audio/walk.wav", 1.0);
        for (const char* name : {"kowai", "title", "bgm", "se", "keep"})
            writeWav(root / "Audio" / (std::string(name) + ".wav"), 5.0);
        world_ = &makeWorld(root.string());
        am_ = world_->createObject("AudioManager")->addComponent<AudioManager>();
        world_->step();  // a frame has passed, so deltaTime is the fixed step
    }

    void reg(const std::string& name, enumSoundType type = enumSoundType::SE, float volume = 1.0f,
             bool notBatch = false) {
        am_->_SetData(name, type, notBatch, volume, false);
    }
    int slotOf(const std::string& name) const {
        for (int i = 0; i < AudioManager::MAX_SOUND; ++i)
            if (am_->C_SoundClass[i].ASource && am_->C_SoundClass[i].SoundName == name) return i;
        return -1;
    }
    float vol(const std::string& name) const { return am_->_ReturnSoundVolume(name); }
    bool playing(const std::string& name) const { return am_->isPlaySound(name); }
    std::size_t plays(const std::string& name) const {
        std::size_t n = 0;
        for (auto& line : world_->log.trace()) n += line == "sound " + name;
        return n;
    }

    eng::test::TestWorld* world_ = nullptr;
    AudioManager* am_ = nullptr;
};

TEST_F(AudioManagerTest, IsOnePersistentInstanceWithFortyFreeSlots) {
    ASSERT_EQ(AudioManager::instance(), am_);
    ASSERT_EQ(am_->C_SoundClass.size(), 40u);
    for (auto& s : am_->C_SoundClass) {
        EXPECT_FALSE(s.ASource);
        EXPECT_EQ(s.enSoundType, enumSoundType::NoType);
        EXPECT_FALSE(s.NotBatchControl);
    }
    EXPECT_EQ(am_->st_IERoutineControlINDEX, 40);

    // A second copy (the entry scene built again) removes its own object and builds nothing.
    auto copyObj = world_->createObject("AudioManager");
    auto* copy = copyObj->addComponent<AudioManager>();
    EXPECT_TRUE(copy->C_SoundClass.empty());
    EXPECT_FALSE(copyObj);
    EXPECT_EQ(AudioManager::instance(), am_);
}

TEST_F(AudioManagerTest, FirstRegistrationWinsAndFortySlotsFill) {
    reg("walk", enumSoundType::SE, 0.5f);
    am_->_SetData("walk", enumSoundType::BGM, true, 1.0f, true);
    ASSERT_EQ(slotOf("walk"), 0);
    auto& walk = am_->C_SoundClass[0];
    EXPECT_EQ(walk.enSoundType, enumSoundType::SE);
    EXPECT_FALSE(walk.NotBatchControl);
    EXPECT_FLOAT_EQ(walk.ASource->volume(), 0.5f);
    EXPECT_FALSE(walk.ASource->loop());
    EXPECT_FALSE(walk.ASource->isPlaying());

    // Names without a clip still take their slot, in order, and stay silent.
    for (int i = 1; i < 40; ++i) reg("noclip" + std::to_string(i));
    for (int i = 1; i < 40; ++i) EXPECT_EQ(slotOf("noclip" + std::to_string(i)), i);
    EXPECT_TRUE(world_->log.engineHas("Audio/noclip1"));
    am_->_Play("noclip5");
    EXPECT_FALSE(playing("noclip5"));
    EXPECT_EQ(plays("noclip5"), 0u);

    reg("extra");  // the 41st name
    EXPECT_EQ(slotOf("extra"), -1);
    am_->_Play("extra");
    EXPECT_FALSE(playing("extra"));

    // A freed slot is the first free one for the next name.
    am_->_Destroy(std::vector<std::string>{"walk"});
    reg("extra");
    EXPECT_EQ(slotOf("extra"), 0);
}

TEST_F(AudioManagerTest, PlayRestartsAndUnknownNamesDoNothing) {
    reg("walk");  // a 1 s clip
    am_->_Play("walk");
    world_->runSeconds(0.6);
    am_->_Play("walk");
    world_->runSeconds(0.6);
    EXPECT_TRUE(playing("walk"));  // 1.2 s after the first start: it was restarted
    world_->runSeconds(0.5);
    EXPECT_FALSE(playing("walk"));
    EXPECT_EQ(plays("walk"), 2u);

    EXPECT_FALSE(playing("never"));
    am_->_Play("never");
    EXPECT_EQ(plays("never"), 0u);
    EXPECT_FLOAT_EQ(am_->_ReturnSoundLength("walk"), 1.0f);
    EXPECT_FLOAT_EQ(am_->_ReturnSoundLength(""), 0.0f);
    EXPECT_FLOAT_EQ(am_->_ReturnSoundVolume("never"), 0.0f);

    am_->_ALLSoundDestroy();
    am_->_Play("walk");
    EXPECT_FALSE(playing("walk"));
    reg("walk");
    am_->_Play("walk");
    EXPECT_TRUE(playing("walk"));
}

struct RampCase {
    const char* label;
    bool falling;
    float minVol, maxVol;
    bool bPause;
    float startVol;  // registered volume
};

class AudioRampTest : public AudioManagerTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(AudioRampTest, StepsFrameByFrameToItsEndInOneSecond) {
    const auto& c = GetParam();
    reg("kowai", enumSoundType::BGM, c.startVol);
    if (c.falling) am_->PlaySoundVolumeReduce("kowai", c.minVol, c.maxVol, 1.0f, c.bPause);
    else am_->PlaySoundVolume("kowai", c.minVol, c.maxVol, 1.0f, c.bPause);
    EXPECT_TRUE(playing("kowai"));
    EXPECT_EQ(plays("kowai"), 1u);
    EXPECT_EQ(am_->st_IERoutineControlINDEX, 0);

    const float from = c.falling ? c.maxVol : c.minVol, to = c.falling ? c.minVol : c.maxVol;
    const float perFrame = (to - from) * kFrame;
    // The first step runs inside the call and counts the frame in which it was made.
    for (int frame = 1; frame <= 58; ++frame) {
        EXPECT_NEAR(vol("kowai"), from + perFrame * frame, 1e-4f) << "frame " << frame;
        world_->step();
    }
    EXPECT_NEAR(vol("kowai"), from + (to - from) * 59 * kFrame, 1e-4f);
    world_->runFrames(2);  // one second has passed
    EXPECT_FLOAT_EQ(vol("kowai"), to);
    world_->step();
    EXPECT_FALSE(am_->IE_Routine.running());
    EXPECT_FLOAT_EQ(vol("kowai"), to);
}

INSTANTIATE_TEST_SUITE_P(Ramps, AudioRampTest,
                         ::testing::Values(RampCase{"MusicFromSilence", false, 0.0f, 0.8f, true, 1.0f},
                                           RampCase{"RisingFromItsFloor", false, 0.2f, 0.8f, false, 1.0f},
                                           RampCase{"Falling", true, 0.2f, 0.8f, false, 0.5f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioManagerTest, HalfwayThroughAMusicRampTheVolumeIsHalf) {
    reg("kowai", enumSoundType::BGM);
    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    world_->runSeconds(0.5);
    EXPECT_NEAR(vol("kowai"), 0.4f, 0.8f * kFrame + 1e-4f);
}

TEST_F(AudioManagerTest, ASecondRampLeavesTheFirstMusicWhereItWas) {
    reg("kowai", enumSoundType::BGM);
    reg("title", enumSoundType::BGM);
    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    world_->runSeconds(0.5);
    am_->PlaySoundVolume("no", 0.0f, 1.0f, 1.0f, true);  // never registered: cancels nothing
    EXPECT_TRUE(am_->IE_Routine.running());
    world_->step();
    const float reached = vol("kowai");

    am_->PlaySoundVolume("title", 0.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(am_->st_IERoutineControlINDEX, 1);
    world_->runSeconds(1.1);
    EXPECT_TRUE(playing("kowai"));
    EXPECT_FLOAT_EQ(vol("kowai"), reached);
    EXPECT_FLOAT_EQ(vol("title"), 1.0f);
}

TEST_F(AudioManagerTest, FadeOutStopsAndRestoresTheVolume) {
    reg("title", enumSoundType::BGM, 0.6f);
    am_->_StopEffect("title", 1.0f);  // not playing: nothing
    EXPECT_FALSE(am_->IE_Routine);
    EXPECT_FLOAT_EQ(vol("title"), 0.6f);

    am_->_Play("title");
    am_->_StopEffect("title", 1.0f);
    world_->runSeconds(0.5);
    EXPECT_NEAR(vol("title"), 0.3f, 0.6f * kFrame + 1e-4f);
    int frames = 0;
    while (vol("title") > 0.0f && frames < 60) world_->step(), ++frames;
    EXPECT_NEAR(frames, 29, 1);  // silent when the second is over
    EXPECT_TRUE(playing("title"));  // for one frame, then stopped
    world_->step();
    EXPECT_FALSE(playing("title"));
    EXPECT_FLOAT_EQ(vol("title"), 0.6f);
    EXPECT_EQ(slotOf("title"), 0);
}

TEST_F(AudioManagerTest, FadesOnBothHandlesRunSideBySide) {
    reg("title", enumSoundType::BGM, 0.6f);
    reg("bgm", enumSoundType::BGM, 1.0f);
    am_->_Play("title");
    am_->_Play("bgm");
    am_->_StopEffect("title", 1.0f);
    am_->_StopEffect2("bgm", 1.0f);
    world_->runSeconds(0.5);
    EXPECT_NEAR(vol("title"), 0.3f, 0.02f);
    EXPECT_NEAR(vol("bgm"), 0.5f, 0.02f);
    world_->runSeconds(0.6);
    EXPECT_FALSE(playing("title"));
    EXPECT_FALSE(playing("bgm"));
    EXPECT_FLOAT_EQ(vol("title"), 0.6f);
    EXPECT_FLOAT_EQ(vol("bgm"), 1.0f);
}

// Leaving a scene fades every music playing, also one already fading on a handle, and no
// ramp or fade started meanwhile cuts any of them short; effects play on.
TEST_F(AudioManagerTest, FadingAllMusicLeavesNoneLoopingAndSparesEffects) {
    reg("title", enumSoundType::BGM, 0.6f);
    reg("bgm", enumSoundType::BGM, 1.0f);
    reg("kowai", enumSoundType::BGM, 1.0f);
    reg("keep", enumSoundType::SE, 1.0f);
    for (const char* name : {"title", "bgm", "keep"}) am_->_Play(name);
    am_->_StopEffect("title", 2.0f);  // already fading on the first handle
    world_->runSeconds(0.5);
    am_->_StopEffect_SoundType(enumSoundType::BGM, 1.0f);
    am_->PlaySoundVolume("kowai", 0.0f, 1.0f, 0.2f, true);  // takes the first handle
    am_->_StopEffect2("kowai", 0.1f);                        // and the second
    world_->runSeconds(0.5);
    EXPECT_NEAR(vol("bgm"), 0.5f, 0.02f);
    world_->runSeconds(0.6);
    for (const char* name : {"title", "bgm", "kowai"}) EXPECT_FALSE(playing(name)) << name;
    EXPECT_TRUE(playing("keep"));
    EXPECT_FLOAT_EQ(vol("title"), 0.6f);
    EXPECT_FLOAT_EQ(vol("bgm"), 1.0f);
}

TEST_F(AudioManagerTest, OneSoundFadingOnBothHandlesGetsItsFormerVolumeBack) {
    // The chapter title card fades the same music on both handles; the second fade begins
    // after the first has already lowered the volume. The saved volume must not drift down.
    reg("bgm", enumSoundType::BGM, 0.8f);
    for (int visit = 0; visit < 3; ++visit) {
        am_->_Play("bgm");
        am_->_StopEffect("bgm", 1.0f);
        world_->step();
        am_->_StopEffect2("bgm", 2.0f);
        world_->runSeconds(2.2);
        EXPECT_FALSE(playing("bgm"));
        EXPECT_FLOAT_EQ(vol("bgm"), 0.8f) << "visit " << visit;
    }
}

TEST_F(AudioManagerTest, OnlyTheFirstHandleCancelsARamp) {
    reg("kowai", enumSoundType::BGM);
    reg("title", enumSoundType::BGM, 0.6f);
    am_->_Play("title");
    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    am_->_StopEffect2("title", 0.5f);  // beside the ramp
    world_->runSeconds(1.1);
    EXPECT_FLOAT_EQ(vol("kowai"), 0.8f);
    EXPECT_FALSE(playing("title"));

    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    world_->runSeconds(0.5);
    am_->_StopEffect("kowai", 0.5f);  // on the ramp's handle: the ramp stops, the fade runs
    world_->runSeconds(0.6);
    EXPECT_FALSE(playing("kowai"));
}

TEST_F(AudioManagerTest, StoppingASoundFadingBesideARampLeavesTheRampAlone) {
    reg("kowai", enumSoundType::BGM);
    reg("title", enumSoundType::BGM);
    am_->_Play("title");
    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    am_->_StopEffect2("title", 2.0f);  // the routine started last works on "title"
    am_->_Stop(std::vector<std::string>{"title"});
    EXPECT_FALSE(playing("title"));
    world_->runSeconds(1.1);
    EXPECT_FLOAT_EQ(vol("kowai"), 0.8f);

    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    am_->_Stop(std::vector<std::string>{"kowai"});  // the ramp's own sound: the ramp stops too
    EXPECT_FALSE(am_->IE_Routine.running());
}

TEST_F(AudioManagerTest, RoutinesOfFreedSlotsEndQuietly) {
    reg("kowai", enumSoundType::BGM);
    reg("title", enumSoundType::BGM);
    am_->_Play("title");
    am_->PlaySoundVolume("kowai", 0.0f, 0.8f, 1.0f, true);
    am_->_StopEffect2("title", 1.0f);
    am_->_ALLSoundDestroy();
    reg("bgm", enumSoundType::BGM, 0.7f);  // takes the ramp's slot
    reg("se", enumSoundType::SE, 0.9f);    // and the fade's
    am_->_Play("bgm");
    am_->_Play("se");
    world_->runSeconds(1.2);
    EXPECT_FALSE(am_->IE_Routine2.running());
    EXPECT_FLOAT_EQ(vol("bgm"), 0.7f);
    EXPECT_FLOAT_EQ(vol("se"), 0.9f);
    EXPECT_TRUE(playing("bgm"));
    EXPECT_TRUE(playing("se"));
}

TEST_F(AudioManagerTest, BatchStopFreeAndVolumeByType) {
    reg("bgm", enumSoundType::BGM);
    reg("se", enumSoundType::SE);
    reg("keep", enumSoundType::SE, 1.0f, true);  // spared by unforced batch calls
    auto playAll = [&] { for (auto* n : {"bgm", "se", "keep"}) am_->_Play(n); };
    auto playingNow = [&] {
        return std::vector<bool>{playing("bgm"), playing("se"), playing("keep")};
    };

    playAll();
    am_->_Stop(enumSoundType::SE, false);
    EXPECT_EQ(playingNow(), (std::vector<bool>{true, false, false}));
    playAll();
    am_->_Stop(false);
    EXPECT_EQ(playingNow(), (std::vector<bool>{false, false, true}));
    playAll();
    am_->_ALLSoundStop();
    EXPECT_EQ(playingNow(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(slotOf("keep"), 2);  // stopping keeps the registration

    am_->ctrlVolume_SoundType(enumSoundType::SE, 0.3f);
    EXPECT_FLOAT_EQ(vol("bgm"), 1.0f);
    EXPECT_FLOAT_EQ(vol("se"), 0.3f);
    EXPECT_FLOAT_EQ(vol("keep"), 0.3f);
    am_->ctrlVolume_SoundName("bgm", 0.4f);
    EXPECT_FLOAT_EQ(vol("bgm"), 0.4f);

    am_->_Destroy(enumSoundType::BGM, false);
    EXPECT_EQ(slotOf("bgm"), -1);
    am_->_Destroy(false);
    EXPECT_EQ(slotOf("se"), -1);
    EXPECT_EQ(slotOf("keep"), 2);
    am_->_ALLSoundDestroy();
    EXPECT_EQ(slotOf("keep"), -1);
}

TEST_F(AudioManagerTest, QuitFreesEverySlot) {
    reg("keep", enumSoundType::SE, 1.0f, true);
    am_->_Play("keep");
    world_->quit();
    EXPECT_TRUE(am_->C_SoundClass.empty());
}

}  // namespace
