/*
 * Gives one source's controls direct access to the voice it shares with the mixer, so a change is
 * seen at the next advance(). setClip() has to succeed before play() has any effect.
 */
#pragma once
#include <memory>

#include "engine/services/SilentAudio.h"

namespace eng {

class SilentAudioSource : public AudioSource {
public:
    SilentAudioSource(std::shared_ptr<SilentMixerState> mixer, std::shared_ptr<SilentVoice> voice)
        : mixer_(std::move(mixer)), voice_(std::move(voice)) {}

    bool setClip(const std::string& name, const std::filesystem::path& file) override;
    const std::string& clipName() const override { return voice_->name; }
    double clipLength() const override { return voice_->length; }
    void setVolume(float volume) override { voice_->volume = clampVolume(volume); }
    float volume() const override { return voice_->volume; }
    void setLoop(bool loop) override { voice_->loop = loop; }
    bool loop() const override { return voice_->loop; }
    void play() override;
    void stop() override { voice_->playing = false; }
    bool isPlaying() const override { return voice_->playing; }

private:
    // Shared ownership keeps the table of clip lengths alive even if the mixer object goes first.
    std::shared_ptr<SilentMixerState> mixer_;
    // The mixer holds this only weakly, so destroying the source ends the voice.
    std::shared_ptr<SilentVoice> voice_;
    bool hasClip_ = false;
};

}  // namespace eng
