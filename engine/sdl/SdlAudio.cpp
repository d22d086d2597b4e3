#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/scene/Log.h"
#include "engine/sdl/SdlAudioSource.h"

namespace eng {

int SdlMixerState::takeChannel() {
    if (!freeChannels.empty()) {
        int ch = freeChannels.back();
        freeChannels.pop_back();
        return ch;
    }
    channels = Mix_AllocateChannels(channels + 1);
    return channels - 1;
}

void SdlMixerState::giveBack(int channel) {
    if (channel >= 0) freeChannels.push_back(channel);
}

std::shared_ptr<Mix_Chunk> SdlMixerState::load(const std::filesystem::path& file) {
    if (auto cached = chunks[file].lock()) return cached;
    Mix_Chunk* raw = Mix_LoadWAV(file.c_str());
    if (!raw) {
        Log::write("audio: cannot load " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> chunk(raw, [](Mix_Chunk* c) { Mix_FreeChunk(c); });
    chunks[file] = chunk;
    return chunk;
}

SdlAudio::SdlAudio() : state_(std::make_shared<SdlMixerState>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::write(std::string("audio: no audio device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::write(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    state_->open = true;
    state_->channels = Mix_AllocateChannels(0);
}

SdlAudio::~SdlAudio() {
    if (!state_->open) return;
    Mix_HaltChannel(-1);
    state_->open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> SdlAudio::createSource() {
    auto source = std::make_unique<SdlAudioSource>(state_);
    return source;
}

void SdlAudio::setMasterVolume(float volume) {
    state_->master = clampVolume(volume);
    if (!state_->open) return;
    for (auto& weak : state_->voices)
        if (auto v = weak.lock()) v->applyVolume(state_->master);
}

void SdlAudio::setPaused(bool paused) {
    if (!state_->open) return;
    // Every channel: a paused channel still counts as playing and goes on where it stood.
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace eng
