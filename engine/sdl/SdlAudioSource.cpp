/*
 * Plays one clip at a time on a mixer channel held from construction to destruction. The shared
 * mixer state is asked on each use whether the device is still open, so calls made after it closes
 * change only the source's own fields.
 */
#include "engine/sdl/SdlAudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace eng {
namespace {

double chunkSeconds(const Mix_Chunk& chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    // Bytes for one moment across all channels: 16-bit stereo takes 4, so 176400 bytes at 44100 Hz
    // last one second.
    double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return frameBytes > 0 ? double(chunk.alen) / frameBytes / double(freq) : 0;
}

}  // namespace

void SdlVoice::applyVolume(float master) const {
    // Full volume is 128 in the mixer, so 0.5 under a master of 0.5 gives 32.
    if (channel >= 0) Mix_Volume(channel, int(std::lround(volume * master * MIX_MAX_VOLUME)));
}

SdlAudioSource::SdlAudioSource(std::shared_ptr<SdlMixerState> mixer)
    : mixer_(std::move(mixer)), voice_(std::make_shared<SdlVoice>()) {
    if (!mixer_->open) return;
    voice_->channel = mixer_->takeChannel();
    // Voices of destroyed sources are dropped here, which keeps the list from growing with each
    // new source.
    std::erase_if(mixer_->voices, [](const std::weak_ptr<SdlVoice>& w) { return w.expired(); });
    mixer_->voices.push_back(voice_);
    voice_->applyVolume(mixer_->master);
}

SdlAudioSource::~SdlAudioSource() {
    if (!mixer_->open) return;
    // Halted before it is given back, or the channel's next owner would start with this sound
    // playing.
    Mix_HaltChannel(voice_->channel);
    mixer_->giveBack(voice_->channel);
}

bool SdlAudioSource::setClip(const std::string& name, const std::filesystem::path& file) {
    // The old clip must fall silent before chunk_ lets go of it.
    stop();
    chunk_ = mixer_->open ? mixer_->load(file) : nullptr;
    name_ = chunk_ ? name : "";
    length_ = chunk_ ? chunkSeconds(*chunk_) : 0;
    return chunk_ != nullptr;
}

void SdlAudioSource::setVolume(float volume) {
    voice_->volume = clampVolume(volume);
    if (mixer_->open) voice_->applyVolume(mixer_->master);
}

void SdlAudioSource::play() {
    if (!mixer_->open || !chunk_) return;
    Mix_PlayChannel(voice_->channel, chunk_.get(), loop_ ? -1 : 0);
}

void SdlAudioSource::stop() {
    if (mixer_->open && voice_->channel >= 0) Mix_HaltChannel(voice_->channel);
}

bool SdlAudioSource::isPlaying() const {
    return mixer_->open && voice_->channel >= 0 && Mix_Playing(voice_->channel) != 0;
}

}  // namespace eng
