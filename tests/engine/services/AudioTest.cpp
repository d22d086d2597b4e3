/*
 * Builds small WAV, Ogg Vorbis and Ogg Opus files byte by byte, so that each expected length
 * follows from numbers in the test. The fixture writes them to a temporary folder, and the tests
 * hand the paths to the length reader or to a source of the silent device. That device has no
 * clock of its own: playing time moves on only when a test calls advance(), which makes the end of
 * a clip exact to the frame.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/ClipLength.h"
#include "engine/services/SilentAudio.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// Little-endian bytes: le(44100, 4) gives 44 AC 00 00. From the ninth byte on it writes zeros,
// because shifting a 64-bit value by 64 or more is undefined; le(0, 12) relies on this.
std::string le(std::uint64_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(i < 8 ? (v >> (8 * i)) & 0xFF : 0);
    return s;
}

// A PCM WAV of the given length; an extra chunk before "data" as real files often have.
std::string wav(int rate, int channels, double seconds) {
    // Two bytes per sample: 22050 Hz mono is 44100 bytes a second, so 1.5 s takes 66150 bytes.
    std::uint32_t byteRate = std::uint32_t(rate * channels * 2);
    std::string data(std::size_t(byteRate * seconds), '\0');
    std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(std::uint64_t(channels), 2) + le(std::uint64_t(rate), 4) +
                      le(byteRate, 4) + le(std::uint64_t(channels * 2), 2) + le(16, 2);
    // The size field says 3 although 4 bytes follow; a reader that skips only 3 misses the "data"
    // chunk by one byte.
    std::string list = "LIST" + le(3, 4) + "abc" + '\0';  // odd size, padded
    std::string body = "WAVE" + fmt + list + "data" + le(data.size(), 4) + data;
    return "RIFF" + le(body.size(), 4) + body;
}

// One page holding one packet. The packet's length sits in a single byte, so it must stay below
// 255. Sequence number and checksum are left at zero.
std::string oggPage(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + le(granule, 8) + le(serial, 4) + le(0, 4) +
           le(0, 4) + std::string(1, '\1') + std::string(1, char(packet.size())) + packet;
}

// The length is the last valid granule over the rate: 132300 / 44100 = 3 s. The page with granule
// ~0 ends no packet and has no position to offer, and taking the foreign stream's page would give
// 9 s.
std::string vorbis(int rate, std::uint64_t samples) {
    std::string ident = "\x01vorbis" + le(0, 4) + std::string(1, '\2') + le(std::uint64_t(rate), 4) + le(0, 12) + "\x01";
    std::string other = oggPage(samples * 3, 99, "other stream");  // must not be taken for ours
    return oggPage(0, 7, ident) + oggPage(1000, 7, std::string(100, 'a')) + oggPage(samples, 7, "last") +
           oggPage(~0ull, 7, "continued") + other;
}

// Opus positions count 48 kHz samples and include the pre-skip, which has to come off again:
// (96312 - 312) / 48000 = 2 s.
std::string opus(std::uint64_t samplesAt48k, int preSkip) {
    std::string head = "OpusHead" + std::string(1, '\1') + std::string(1, '\2') + le(std::uint64_t(preSkip), 2) +
                       le(48000, 4) + le(0, 3);
    return oggPage(0, 3, head) + oggPage(samplesAt48k + std::uint64_t(preSkip), 3, "end");
}

class AudioFiles : public ::testing::Test {
protected:
    fs::path put(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    test::TempDir dir;
};

TEST_F(AudioFiles, ClipLengthsComeFromTheHeaders) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> seconds;
    } cases[] = {
        {"mono.wav", wav(22050, 1, 1.5), 1.5},
        {"stereo.wav", wav(44100, 2, 0.25), 0.25},
        {"music.ogg", vorbis(44100, 44100 * 3), 3.0},
        {"voice.ogg", opus(48000 * 2, 312), 2.0},
        {"empty.wav", "", std::nullopt},
        {"text.ogg", "just some text that is long enough to be looked at", std::nullopt},
        {"nofmt.wav", "RIFF" + le(100, 4) + "WAVE" + "data" + le(8, 4) + std::string(8, '\0'), std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = clipLengthSeconds(put(c.name, c.bytes));
        // Must stop the test on a mismatch, since both optionals are dereferenced below.
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.name;
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-6) << c.name;
        }
    }
    // A file cut off inside its data counts what is there.
    std::string cut = wav(8000, 1, 2.0);
    // At 16000 bytes a second the header still promises 32000 bytes, but 24000 remain, which is
    // 1.5 s.
    cut.resize(cut.size() - 8000);
    EXPECT_NEAR(*clipLengthSeconds(put("cut.wav", cut)), 1.5, 1e-6);
    EXPECT_FALSE(clipLengthSeconds(dir / "absent.wav"));
}

TEST_F(AudioFiles, SilentSourceStopsWhenItsClipHasRun) {
    SilentAudio device;
    auto src = device.createSource();
    ASSERT_TRUE(src->setClip("startbutton", put("startbutton.wav", wav(8000, 1, 0.5))));
    EXPECT_EQ(src->clipName(), "startbutton");
    EXPECT_NEAR(src->clipLength(), 0.5, 1e-9);
    EXPECT_FALSE(src->isPlaying());
    src->play();
    for (int i = 0; i < 29; ++i) device.advance(1.0 / 60);  // 0.483 s
    EXPECT_TRUE(src->isPlaying());
    // Two frames, because thirty rounded steps of 1/60 may add up to slightly less than 0.5.
    device.advance(1.0 / 60);
    device.advance(1.0 / 60);
    EXPECT_FALSE(src->isPlaying());

    src->play();  // plays again from the start
    device.advance(0.4);
    src->play();
    device.advance(0.4);
    EXPECT_TRUE(src->isPlaying());
    src->stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFiles, LoopingSourcesPlayUntilStopped) {
    SilentAudio device;
    auto bgm = device.createSource();
    bgm->setClip("bgm", put("bgm.ogg", vorbis(44100, 44100)));
    bgm->setLoop(true);
    bgm->play();
    // Ten seconds, far past the end of the one-second clip.
    for (int i = 0; i < 600; ++i) device.advance(1.0 / 60);
    EXPECT_TRUE(bgm->isPlaying());
    bgm->stop();
    EXPECT_FALSE(bgm->isPlaying());
}

TEST_F(AudioFiles, UnreadableOrMissingClips) {
    SilentAudio device;
    auto src = device.createSource();
    EXPECT_FALSE(src->setClip("ghost", dir / "ghost.wav"));
    src->play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->clipLength(), 0.0);

    // A file whose length cannot be told counts as 0 s: it ends at the next frame.
    ASSERT_TRUE(src->setClip("odd", put("odd.ogg", "OggS but nothing else of use in here at all")));
    src->play();
    EXPECT_TRUE(src->isPlaying());
    device.advance(1.0 / 60);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFiles, VolumesAreClampedAndSourcesMayOutliveOneAnother) {
    SilentAudio device;
    device.setMasterVolume(3);
    EXPECT_EQ(device.masterVolume(), 1.0f);
    device.setMasterVolume(0);
    EXPECT_EQ(device.masterVolume(), 0.0f);
    auto a = device.createSource();
    a->setVolume(-1);
    EXPECT_EQ(a->volume(), 0.0f);
    a->setVolume(0.5f);
    EXPECT_EQ(a->volume(), 0.5f);
    {
        // Destroyed at the end of the block while still playing, so the next advance() must not
        // reach it.
        auto b = device.createSource();
        b->setClip("x", put("x.wav", wav(8000, 1, 1)));
        b->play();
    }
    device.advance(1);  // the destroyed source is simply dropped
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace eng
