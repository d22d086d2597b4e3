// Stopping and freeing sounds by name, by type or all at once.
#include "core/AudioManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Network.h"
#include "engine/services/Platform.h"

void AudioManager::_Stop(const std::vector<std::string>& SoundName) {
    StopSound(SoundName, enumSoundType::NoType, false);
}

void AudioManager::_Stop(enumSoundType type, bool ForcedProcessFlg) { StopSound({}, type, ForcedProcessFlg); }

void AudioManager::_ALLSoundStop() { _Stop(true); }

void AudioManager::_ALLSoundDestroy() { DestroySound({}, enumSoundType::NoType, true); }

void AudioManager::_Destroy(const std::vector<std::string>& SoundName) {
    DestroySound(SoundName, enumSoundType::NoType, false);
}

void AudioManager::_Destroy(enumSoundType type, bool ForcedProcessFlg) {
    DestroySound({}, type, ForcedProcessFlg);
}

// Calls act(slot) on each slot the arguments select. Stopping selects playing slots in the
// type and all forms; freeing selects registered ones. A named or typed slot needs a clip.
template <class Act>
void AudioManager::selectSlots(const std::vector<std::string>& names, enumSoundType type, bool forced,
                               bool freeing, Act act) {
    if (!names.empty()) {
        for (auto& name : names)
            for (int i = 0; i < static_cast<int>(C_SoundClass.size()); ++i) {
                auto& s = C_SoundClass[i];
                if (!s.hasClip() || s.SoundName != name) continue;
                // Only the routine that works on this very slot is stopped.
                if (i == iRampSlot_) StopIERoutine();
                act(s);
            }
        return;
    }
    if (type != enumSoundType::NoType) {
        if (iRampSlot_ < static_cast<int>(C_SoundClass.size()) && C_SoundClass[iRampSlot_].enSoundType == type)
            StopIERoutine();
        for (auto& s : C_SoundClass) {
            if (!s.ASource || s.enSoundType != type) continue;
            if (freeing ? !s.hasClip() : !s.ASource->isPlaying()) continue;
            act(s);
        }
        return;
    }
    StopIERoutine();
    for (auto& s : C_SoundClass) {
        if (!s.ASource || (s.NotBatchControl && !forced)) continue;
        if (!freeing && !s.ASource->isPlaying()) continue;
        act(s);
    }
}

void AudioManager::StopSound(const std::vector<std::string>& names, enumSoundType type, bool forced) {
    selectSlots(names, type, forced, false, [](SoundClass& s) { s.ASource->stop(); });
}

void AudioManager::DestroySound(const std::vector<std::string>& names, enumSoundType type, bool forced) {
    selectSlots(names, type, forced, true, [this](SoundClass& s) { freeSlot(s); });
    eng::world().resources().unloadUnused();
}

void AudioManager::freeSlot(SoundClass& s) {
    s.ASource->stop();
    s.SoundName.clear();
    s.enSoundType = enumSoundType::NoType;
    s.NotBatchControl = false;
    s.bHasClip = false;
    s.ASource.reset();
}

void AudioManager::ctrlABDownloadAudio(const std::string& strABAudioName) {
    auto* net = eng::platform().network;
    auto& w = eng::world();
    if (!(net && net->reachable()) && w.activeScene() == "PreTitle") {
        if (auto label = w.findByName("Label", true)) label->setActive(true);
        if (auto loading = w.findByName("Now_Loading", true)) loading->setActive(false);
        return;
    }
    // Downloaded clips would be kept by name here; nothing downloads audio, so none is found.
    (void)strABAudioName;
    AClip.clear();
}
