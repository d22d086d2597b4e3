#pragma once
// Audio output through SDL_mixer in the window. Each source owns one mixer channel for its
// life, so sources never cut each other off; channels are added as sources are created.
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/services/AudioDevice.h"

struct Mix_Chunk;

namespace eng {

struct SdlVoice;

// What the device and its sources share; sources may outlive the device and then do nothing.
struct SdlMixerState {
    bool open = false;
    float master = 1;
    int channels = 0;
    std::vector<int> freeChannels;
    std::vector<std::weak_ptr<SdlVoice>> voices;
    std::map<std::filesystem::path, std::weak_ptr<Mix_Chunk>> chunks;

    int takeChannel();
    void giveBack(int channel);
    std::shared_ptr<Mix_Chunk> load(const std::filesystem::path& file);
};

class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return state_->open; }
    std::unique_ptr<AudioSource> createSource() override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return state_->master; }
    void advance(double) override {}
    void setPaused(bool paused) override;

private:
    std::shared_ptr<SdlMixerState> state_;
};

}  // namespace eng
