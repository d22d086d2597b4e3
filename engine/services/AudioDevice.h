#pragma once
// Audio output as the game sees it: sources that each hold one clip, and one global output
// volume. The window backend plays through SDL_mixer; headless runs use the silent mixer,
// which plays nothing but keeps the same state, clip lengths included.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // The clip is a resolved file path (.wav or .ogg); name is what logs call it. False when
    // the file cannot be used; the source then has no clip and play() does nothing.
    virtual bool setClip(const std::string& name, const std::filesystem::path& file) = 0;
    virtual const std::string& clipName() const = 0;
    // Length of the clip in seconds; 0 without a clip or when it cannot be told.
    virtual double clipLength() const = 0;

    virtual void setVolume(float volume) = 0;  // clamped to 0..1
    virtual float volume() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual bool loop() const = 0;

    virtual void play() = 0;  // from the start, also when already playing
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioSource> createSource() = 0;
    virtual void setMasterVolume(float volume) = 0;  // clamped to 0..1
    virtual float masterVolume() const = 0;
    // Game time passing; the frame loop calls it once per frame. The real mixer ignores it.
    virtual void advance(double seconds) = 0;
    // The game paused or resumed: every source holds where it is (still playing) and goes on
    // from there.
    virtual void setPaused(bool paused) = 0;
};

inline float clampVolume(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : (v == v ? v : 0.0f)); }

}  // namespace eng
