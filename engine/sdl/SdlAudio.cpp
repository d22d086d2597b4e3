#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

namespace {

// The audio subsystem and the mixer, or neither; the reason is left in `why`.
bool openMixer(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio device: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("cannot open the mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Looking for a sound device that is not there makes the system's sound library write a page
// of its own lines on standard error; the game says it in one line instead.
bool openMixerQuietly(std::string& why) {
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    const bool open = openMixer(why);
    std::fflush(stderr);
    if (saved >= 0) {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    if (nowhere >= 0) ::close(nowhere);
    return open;
}

}  // namespace

SdlAudio::SdlAudio() : state_(std::make_shared<SdlMixerState>()) {
    std::string why;
    bool open = openMixerQuietly(why);
    // Without a device the mixer still runs on SDL's dummy output, so clips keep their length
    // and end as they would; unless the player chose a driver of their own.
    if (!open && !std::getenv("SDL_AUDIODRIVER")) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string dummy;
        open = openMixer(dummy);
        if (open) Log::write("audio: " + why + "; playing silently");
    }
    if (!open) {
        Log::write("audio: " + why);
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
