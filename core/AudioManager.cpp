/*
 * Keeps a fixed row of sound slots and finds them by name. Registration takes a free slot, creates
 * its audio source and tries to give it a clip; the play, volume and length calls then look the
 * slot up by that name. A slot is taken while ASource is set and playable once bHasClip is set
 * too, so a sound must be registered before those calls have an effect.
 */
#include "core/AudioManager.h"

#include "core/PersistentSingleton.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"

ENG_DEFINE_COMPONENT(AudioManager)

void AudioManager::describe(eng::ClassBuilder<AudioManager>&) {}

AudioManager* AudioManager::instance() { return PersistentSingleton<AudioManager>::get(); }

void AudioManager::awake() {
    // A component that fails the claim keeps an empty slot list, so registrations on it end
    // without effect.
    if (!PersistentSingleton<AudioManager>::claim(*this)) return;
    C_SoundClass.clear();
    C_SoundClass.resize(MAX_SOUND);
}

void AudioManager::onApplicationQuit() {
    // Forced, so that sounds marked NotBatchControl are stopped and freed as well.
    _Destroy(true);
    C_SoundClass.clear();
}

// True for BatchControl arrives as notBatch: it exempts the sound from unforced stops and frees
// that give neither a name nor a type.
void AudioManager::_SetData(const std::string& SoundName, enumSoundType type, bool BatchControl, float AuVolume,
                            bool LoopFlg) {
    SetSoundData(SoundName, type, BatchControl, AuVolume, LoopFlg);
}

void AudioManager::SetSoundData(const std::string& name, enumSoundType type, bool notBatch, float volume,
                                bool loop) {
    for (auto& s : C_SoundClass)
        if (s.ASource && s.SoundName == name) return;  // the first registration wins
    SoundClass* slot = nullptr;
    for (auto& s : C_SoundClass)
        if (!s.ASource) { slot = &s; break; }
    // With all 40 slots taken, the registration is dropped without a log line.
    if (!slot) return;
    auto* device = eng::platform().audio;
    if (!device) {
        eng::Log::write("audio: no audio device; \"" + name + "\" is not registered");
        return;
    }
    slot->SoundName = name;
    slot->NotBatchControl = notBatch;
    slot->enSoundType = type;
    slot->uRegistration = uNextRegistration_++;
    slot->ASource = device->createSource();
    slot->ASource->stop();
    auto file = eng::world().resources().resolve("Audio/" + name, eng::ResourceKind::Audio);
    // A missing clip still leaves the slot taken by its source; with bHasClip false, findWithClip
    // passes over it and _Play does nothing.
    slot->bHasClip = file && slot->ASource->setClip(name, *file);
    if (!file) eng::Log::write("audio: no clip Audio/" + name + "; the sound stays silent");
    AClip = slot->bHasClip ? name : "";
    slot->ASource->setVolume(volume);
    slot->ASource->setLoop(loop);
}

int AudioManager::findWithClip(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(C_SoundClass.size()); ++i)
        if (C_SoundClass[i].hasClip() && C_SoundClass[i].SoundName == name) return i;
    return -1;
}

int AudioManager::findPlaying(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(C_SoundClass.size()); ++i) {
        auto& s = C_SoundClass[i];
        if (s.hasClip() && s.SoundName == name && s.ASource->isPlaying()) return i;
    }
    return -1;
}

void AudioManager::_Play(const std::string& SoundName) {
    int i = findWithClip(SoundName);
    if (i < 0) return;
    auto& src = *C_SoundClass[i].ASource;
    src.stop();
    src.play();
    eng::Log::trace("sound " + SoundName);
}

bool AudioManager::isPlaySound(const std::string& SoundName) const {
    for (auto& s : C_SoundClass)
        if (s.ASource && s.SoundName == SoundName) return s.ASource->isPlaying();
    return false;
}

// Reaches silent sounds as well as playing ones. NoType matches sounds registered as NoType here,
// while in StopSound it means no type filter.
void AudioManager::ctrlVolume_SoundType(enumSoundType type, float fVol) {
    for (auto& s : C_SoundClass)
        if (s.ASource && s.enSoundType == type) s.ASource->setVolume(fVol);
}

void AudioManager::ctrlVolume_SoundName(const std::string& SoundName, float fVolume) {
    if (int i = findWithClip(SoundName); i >= 0) C_SoundClass[i].ASource->setVolume(fVolume);
}

float AudioManager::_ReturnSoundLength(const std::string& SoundName) const {
    int i = SoundName.empty() ? -1 : findWithClip(SoundName);
    return i < 0 ? 0.0f : static_cast<float>(C_SoundClass[i].ASource->clipLength());
}

// A result of 0 can mean an unknown name or a source turned down to 0.
float AudioManager::_ReturnSoundVolume(const std::string& SoundName) const {
    int i = SoundName.empty() ? -1 : findWithClip(SoundName);
    return i < 0 ? 0.0f : C_SoundClass[i].ASource->volume();
}

void AudioManager::_ChgLoopFlg(const std::string&, bool) {
    // Kept for its callers' sake: the loop flag is fixed at registration.
}
