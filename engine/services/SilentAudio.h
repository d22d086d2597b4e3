#pragma once
// The headless mixer: plays nothing, but keeps every source's state and counts game time, so
// a clip that does not loop stops being "playing" once advance() has moved past its length.
// A clip whose length cannot be read counts as 0 s long: it ends at the next advance(), like a
// sound that could not be heard at all; looped, it plays until stopped.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AudioDevice.h"

namespace eng {

// State of one silent source, shared between the source and the mixer that advances it.
struct SilentVoice {
    std::string name;
    double length = 0;
    double position = 0;
    float volume = 1;
    bool loop = false;
    bool playing = false;
};

struct SilentMixerState {
    std::vector<std::weak_ptr<SilentVoice>> voices;
    std::map<std::filesystem::path, double> lengths;  // clip lengths read so far
    float master = 1;
    bool paused = false;
    double lengthOf(const std::filesystem::path& file);
};

class SilentAudio : public AudioDevice {
public:
    SilentAudio() : state_(std::make_shared<SilentMixerState>()) {}
    std::unique_ptr<AudioSource> createSource() override;
    void setMasterVolume(float volume) override { state_->master = clampVolume(volume); }
    float masterVolume() const override { return state_->master; }
    void advance(double seconds) override;
    void setPaused(bool paused) override { state_->paused = paused; }
    bool paused() const { return state_->paused; }

private:
    std::shared_ptr<SilentMixerState> state_;
};

}  // namespace eng
