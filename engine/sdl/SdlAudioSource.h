/*
 * Declares a sound source and the small voice record it shares with the device. The device reaches
 * the voice through a weak pointer to apply a new master volume, while the source alone keeps it
 * alive.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/sdl/SdlAudio.h"

namespace eng {

struct SdlVoice {
    // Stays -1 when the source was made without an open device.
    int channel = -1;
    float volume = 1;
    void applyVolume(float master) const;
};

class SdlAudioSource : public AudioSource {
public:
    explicit SdlAudioSource(std::shared_ptr<SdlMixerState> mixer);
    ~SdlAudioSource() override;
    SdlAudioSource(const SdlAudioSource&) = delete;
    SdlAudioSource& operator=(const SdlAudioSource&) = delete;

    bool setClip(const std::string& name, const std::filesystem::path& file) override;
    const std::string& clipName() const override { return name_; }
    double clipLength() const override { return length_; }
    void setVolume(float volume) override;
    float volume() const override { return voice_->volume; }
    void setLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }
    void play() override;
    void stop() override;
    bool isPlaying() const override;

private:
    std::shared_ptr<SdlMixerState> mixer_;
    std::shared_ptr<SdlVoice> voice_;
    // Keeps the samples alive while they play, as the mixer state holds only a weak pointer to
    // them.
    std::shared_ptr<Mix_Chunk> chunk_;
    std::string name_;
    double length_ = 0;
    bool loop_ = false;
};

}  // namespace eng
