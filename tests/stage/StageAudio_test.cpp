// Stage audio: what the stage start registers from the script's music and sound columns and
// the common sounds, with which settings, and music changes by name.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "tests/stage/StageSceneTest.h"

namespace {

// One script row: the given columns filled, sixteen in all, CR LF at the end.
std::string row(const std::map<int, std::string>& cells) {
    // Every row has fifteen tabs, because each column but the first is preceded by one whether or
    // not it has text. For example {{0, "a"}, {4, "End"}} gives "a", four tabs, "End", eleven tabs
    // and CR LF. A key outside 0 to 15 is not looked up, so its text would be dropped without an
    // error.
    std::string out;
    for (int c = 0; c < 16; ++c) {
        if (c) out += '\t';
        if (auto it = cells.find(c); it != cells.end()) out += it->second;
    }
    return out + "\r\n";
}

// Talk 1 names "kowai" twice and "no" once; talk 2 names "pera" again and a sound of its own.
const std::string kScript = row({{0, "heading"}}) +                                        //
                            row({{0, "a"}, {4, "Next"}, {6, "walk"}, {10, "kowai"}}) +     //
                            row({{0, "b"}, {4, "Next"}, {6, "pera"}, {10, "no"}}) +        //
                            row({{0, "c"}, {4, "End"}, {10, "kowai"}}) +                   //
                            row({{0, "d"}, {4, "Next"}, {6, "pera"}, {10, "normal"}}) +    //
                            row({{0, "e"}, {4, "End"}, {6, "knock"}});

class StageAudioTest : public StageSceneTest {
protected:
    void SetUp() override {
        // The stage class and its script have to be in place before a test calls enterGame(8, 1),
        // which reads both.
        registerStage("Stg8_1", StgBase::classInfo());
        writeResource("CSV/stg8_1.csv", kScript);
        // These clips share the contents of button.wav, so the tests tell them apart by name
        // alone. copy_file without options fails when the target exists, so a clip that the base
        // fixture already supplies must not be added here.
        for (const char* clip : {"kowai", "normal", "title", "mypage", "walk", "pera", "dash"})
            std::filesystem::copy_file(root / "Audio" / "button.wav", root / "Audio" / (std::string(clip) + ".wav"));
        enterGame(9, 99);  // the persistent objects, before any stage starts
        // Music and sound get different volumes so that a check of 0.6 or 0.8 also shows which
        // setting was used. They are set on the persistent object before the stage under test
        // starts, because registration takes the volume at that moment.
        app().fBGMVolme = 0.6f;
        app().fSEVolme = 0.8f;
    }

    AudioManager& audio() { return *AudioManager::instance(); }
    // Slots without a source count as free and are skipped. The result points into the manager's
    // own container and is null for a name that was not registered, so a caller must test it
    // before use where that can happen.
    const AudioManager::SoundClass* slot(const std::string& name) {
        for (auto& s : audio().C_SoundClass)
            if (s.ASource && s.SoundName == name) return &s;
        return nullptr;
    }
    // Names come back in slot order and repeats are kept, so comparing the whole list catches a
    // wrong order as well as a name registered twice.
    std::vector<std::string> registered() {
        std::vector<std::string> out;
        for (auto& s : audio().C_SoundClass)
            if (s.ASource) out.push_back(s.SoundName);
        return out;
    }
    // Counts trace lines equal to the whole text, since the log was last cleared. A longer name
    // with the same beginning does not match.
    long plays(const std::string& name) {
        return std::count(world().log.trace().begin(), world().log.trace().end(), "sound " + name);
    }
};

TEST_F(StageAudioTest, RegistersScriptNamesOnceInOrderThenTheCommonSounds) {
    enterGame(8, 1);
    // "kowai" stands in two rows and "pera" in two talks, yet each takes one slot at its first
    // appearance. "no" in the music column takes none.
    const std::vector<std::string> expected = {
        "kowai", "normal",                                                  // music, column 10
        "walk", "pera", "knock",                                            // sounds, column 6
        "button", "keyopen", "cancel", "get", "zoom", "startbutton", "dosa", "dash", "heart",
        "nuno", "gako", "damage", "katan", "kati1", "pikon2", "pikon1"};  // common, less walk, pera
    EXPECT_EQ(registered(), expected);
    EXPECT_FALSE(slot("no"));
    // The two name lists must be empty once the start is over, whatever they held on the way.
    EXPECT_TRUE(stage()->listSoundBGM.empty());
    EXPECT_TRUE(stage()->listSoundSE.empty());

    struct Want {
        const char* name;
        enumSoundType type;
        float volume;
        bool loop;
    };
    for (const Want& w : {Want{"kowai", enumSoundType::BGM, 0.6f, true}, Want{"normal", enumSoundType::BGM, 0.6f, true},
                          Want{"walk", enumSoundType::SE, 0.8f, false}, Want{"knock", enumSoundType::SE, 0.8f, false},
                          Want{"pikon1", enumSoundType::SE, 0.8f, false}}) {
        SCOPED_TRACE(w.name);
        const auto* s = slot(w.name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->enSoundType, w.type);
        EXPECT_FLOAT_EQ(s->ASource->volume(), w.volume);
        EXPECT_EQ(s->ASource->loop(), w.loop);
        EXPECT_FALSE(s->NotBatchControl);  // not spared by the player's stop-all and free-all
    }
}

TEST_F(StageAudioTest, LaterRegistrationsAndVolumeChangesLeaveTheStartSettings) {
    enterGame(8, 1);
    app().fSEVolme = 0.2f;
    // "heart" already has a slot from the stage start, so this second call must change neither its
    // loop setting nor its volume.
    audio()._SetData("heart", enumSoundType::SE, false, 1.0f, true);  // a stage class, looped
    EXPECT_FALSE(slot("heart")->ASource->loop());
    EXPECT_FLOAT_EQ(slot("heart")->ASource->volume(), 0.8f);

    stage()->setSE("walk");
    EXPECT_EQ(plays("walk"), 1);
    EXPECT_TRUE(audio().isPlaySound("walk"));
    EXPECT_FLOAT_EQ(slot("walk")->ASource->volume(), 0.8f);  // the volume of registration
    // Neither an empty name nor an unknown one may fail or leave a sound line in the trace.
    stage()->setSE("");
    stage()->setSE("unregistered");
    EXPECT_EQ(plays("unregistered"), 0);
}

TEST_F(StageAudioTest, StartFadesTheTitleMusicOnTheSecondHandle) {
    audio()._SetData("title", enumSoundType::BGM, true, 1.0f, true);
    audio()._SetData("mypage", enumSoundType::BGM, true, 1.0f, true);
    audio()._Play("title");
    audio()._Play("mypage");
    // The two fades differ in length so they can be told apart. About 1.1 seconds in, the
    // one-second title fade is over while this one stands near 0.45, and by 2.1 seconds it has
    // ended too.
    audio()._StopEffect("mypage", 2.0f);  // a fade already running on the first handle
    enterGame(8, 1);
    world().runSeconds(0.5);
    EXPECT_NEAR(slot("title")->ASource->volume(), 0.5f, 0.05f);
    world().runSeconds(0.6);
    EXPECT_FALSE(audio().isPlaySound("title"));
    EXPECT_TRUE(audio().isPlaySound("mypage"));  // its fade goes on undisturbed
    EXPECT_LT(slot("mypage")->ASource->volume(), 0.5f);
    world().runSeconds(1.0);
    EXPECT_FALSE(audio().isPlaySound("mypage"));
}

TEST_F(StageAudioTest, MusicChangeFadesTheOldAndPlaysTheNewAtItsVolume) {
    enterGame(8, 1);
    StgBase& s = *stage();
    audio()._Play("normal");  // as a stage's start hook starts its opening music
    // setBGM fades out the music named here, so the field has to agree with what was just played.
    s.strBeforBGMName = "normal";

    s.setBGM("kowai");
    EXPECT_EQ(plays("kowai"), 1);
    EXPECT_TRUE(audio().isPlaySound("kowai"));
    EXPECT_FLOAT_EQ(slot("kowai")->ASource->volume(), 0.6f);  // not faded in
    EXPECT_EQ(s.strBeforBGMName, "kowai");
    EXPECT_EQ(app().strBGMName, "kowai");
    // The old music fades over half a second from 0.6, so a quarter of a second leaves about 0.3,
    // and after 0.55 seconds it has stopped.
    world().runSeconds(0.25);
    EXPECT_NEAR(slot("normal")->ASource->volume(), 0.3f, 0.05f);
    world().runSeconds(0.3);
    EXPECT_FALSE(audio().isPlaySound("normal"));

    s.setBGM("kowai");  // the current music: not restarted
    s.setBGM("");       // keeps it
    EXPECT_EQ(plays("kowai"), 1);
    EXPECT_EQ(app().strBGMName, "kowai");

    // "no" acts as a music name that means silence: the current music fades, nothing starts, and
    // the word itself is remembered as the current name. That lets "normal" count as a change
    // afterwards.
    s.setBGM("no");
    world().runSeconds(0.55);
    EXPECT_FALSE(audio().isPlaySound("kowai"));
    EXPECT_EQ(s.strBeforBGMName, "no");
    EXPECT_EQ(app().strBGMName, "no");
    s.setBGM("no");  // nothing more
    EXPECT_EQ(s.strBeforBGMName, "no");

    s.setBGM("normal");
    EXPECT_TRUE(audio().isPlaySound("normal"));
    EXPECT_EQ(app().strBGMName, "normal");
}

TEST_F(StageAudioTest, MoveSoundsByFadeTime) {
    enterGame(8, 1);
    const std::pair<const char*, const char*> cases[] = {{"2.7", "dash"}, {"2.8", "walk"}, {"1.0", ""}, {"", ""}};
    for (auto [fade, sound] : cases) {
        SCOPED_TRACE(fade);
        // Without the clear, sounds from the stage start or from the case before would be counted
        // again.
        world().log.clear();
        stage()->setMoveSE(fade);
        if (*sound) {
            EXPECT_EQ(plays(sound), 1);
        } else {
            // For a silent case the test rejects any sound line, not just the two names in the
            // table.
            EXPECT_TRUE(std::none_of(world().log.trace().begin(), world().log.trace().end(),
                                     [](const std::string& t) { return t.starts_with("sound "); }));
        }
    }
}

}  // namespace
