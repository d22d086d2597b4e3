/*
 * Simulates playback by moving positions forward in time without making sound. Each source shares
 * a voice with the mixer: the source starts and stops it, and advance() moves it and ends it when
 * its clip runs out.
 */
#include "engine/services/SilentAudio.h"

#include <cmath>
#include <system_error>

#include "engine/scene/Log.h"
#include "engine/services/ClipLength.h"
#include "engine/services/SilentAudioSource.h"

namespace eng {

double SilentMixerState::lengthOf(const std::filesystem::path& file) {
    auto it = lengths.find(file);
    if (it != lengths.end()) return it->second;
    auto length = clipLengthSeconds(file);
    if (!length) Log::write("audio: cannot tell the length of " + file.string() + "; counting it as 0 s");
    // A failed reading is stored as 0 too, so each file is measured, and its failure logged, only
    // once.
    return lengths[file] = length.value_or(0.0);
}

std::unique_ptr<AudioSource> SilentAudio::createSource() {
    auto voice = std::make_shared<SilentVoice>();
    state_->voices.push_back(voice);
    return std::make_unique<SilentAudioSource>(state_, voice);
}

void SilentAudio::advance(double seconds) {
    if (state_->paused) return;
    auto& voices = state_->voices;
    // Voices of destroyed sources go first, because the loop below uses the result of lock()
    // without a null test.
    std::erase_if(voices, [](const std::weak_ptr<SilentVoice>& w) { return w.expired(); });
    for (auto& weak : voices) {
        auto v = weak.lock();
        if (!v->playing) continue;
        v->position += seconds;
        if (v->position < v->length) continue;
        if (!v->loop)
            v->playing = false;
        else if (v->length > 0)
            v->position = std::fmod(v->position, v->length);
    }
}

bool SilentAudioSource::setClip(const std::string& name, const std::filesystem::path& file) {
    // The old clip stops even when the new file turns out to be missing; play() then does nothing.
    stop();
    std::error_code ec;
    hasClip_ = std::filesystem::is_regular_file(file, ec);
    voice_->name = hasClip_ ? name : "";
    voice_->length = hasClip_ ? mixer_->lengthOf(file) : 0.0;
    if (!hasClip_) Log::write("audio: no clip file " + file.string() + " for \"" + name + "\"");
    return hasClip_;
}

void SilentAudioSource::play() {
    if (!hasClip_) return;
    voice_->position = 0;
    voice_->playing = true;
}

}  // namespace eng
