#pragma once
// The one persistent audio player. Sounds are addressed by name: a caller registers a name
// once (its clip is the resource "Audio/" + name), then plays, ramps, fades, stops and frees it
// by that name. At most 40 sounds are registered at a time, each with its own audio source
// created at registration, so playing never loads anything.
//
// Slots are always searched from index 0 up and the first match wins. Volume ramps and
// fades are frame-stepped routines on two handles: the first carries a ramp or a fade, the
// second a fade that runs beside it.
#include <concepts>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/services/AudioDevice.h"

enum class enumSoundType { NoType = 0, BGM = 1, SE = 2, VOICE = 3 };

class AudioManager : public eng::Component {
    ENG_COMPONENT(AudioManager, eng::Component)
public:
    static constexpr int MAX_SOUND = 40;

    struct SoundClass {
        enumSoundType enSoundType = enumSoundType::NoType;
        std::string SoundName;
        std::unique_ptr<eng::AudioSource> ASource;  // null while the slot is free
        bool NotBatchControl = false;
        bool bHasClip = false;       // the clip file could be used
        unsigned uRegistration = 0;  // changes at every registration, so routines can tell
        bool hasClip() const { return ASource && bHasClip; }
    };

    // The single instance, or null before one exists.
    static AudioManager* instance();

    std::vector<SoundClass> C_SoundClass;  // MAX_SOUND slots once this is the instance
    eng::RoutineHandle IE_Routine;         // ramp or first-handle fade
    eng::RoutineHandle IE_Routine2;        // second-handle fade
    int st_IERoutineControlINDEX = MAX_SOUND;
    std::string AClip;  // name of the clip loaded last

    void awake() override;
    void onApplicationQuit() override;

    void _SetData(const std::string& SoundName, enumSoundType type, bool BatchControl, float AuVolume,
                  bool LoopFlg);
    void _Play(const std::string& SoundName);
    void PlaySoundVolume(const std::string& SoundName, float fMinVol, float fMaxVol, float fTime, bool bPause);
    void _PlayVolume(const std::string& SoundName, float fMinVol, float fMaxVol, float fTime, bool bPause);
    void PlaySoundVolumeReduce(const std::string& SoundName, float fMinVol, float fMaxVol, float fTime,
                               bool bPause);
    void _StopEffect(const std::string& SoundName, float StopTime);
    void _StopEffect2(const std::string& SoundName, float StopTime);
    // Fades out every playing sound of the type but `except`, each on a routine of its own:
    // neither handle is taken, so a ramp or fade started next cuts none of them short. For
    // leaving whatever music plays; the fades must end before a faded name is played again.
    void _StopEffect_SoundType(enumSoundType type, float StopTime, const std::string& except = {});

    void _Stop(const std::vector<std::string>& SoundName);
    void _Stop(enumSoundType type, bool ForcedProcessFlg);
    // Constrained so that a name or a list of one name never turns into a bool.
    void _Stop(std::same_as<bool> auto ForcedProcessFlg) { StopSound({}, enumSoundType::NoType, ForcedProcessFlg); }
    void _ALLSoundStop();

    void _ALLSoundDestroy();
    void _Destroy(std::same_as<bool> auto ForcedProcessFlg) {
        DestroySound({}, enumSoundType::NoType, ForcedProcessFlg);
    }
    void _Destroy(const std::vector<std::string>& SoundName);
    void _Destroy(enumSoundType type, bool ForcedProcessFlg);

    bool isPlaySound(const std::string& SoundName) const;
    void ctrlVolume_SoundType(enumSoundType type, float fVol);
    void ctrlVolume_SoundName(const std::string& SoundName, float fVolume);
    float _ReturnSoundLength(const std::string& SoundName) const;
    float _ReturnSoundVolume(const std::string& SoundName) const;
    void _ChgLoopFlg(const std::string& SoundName, bool bLoopFlg);
    void ctrlABDownloadAudio(const std::string& strABAudioName);

    // Stop the routine of the first or second handle, clear it, forget the recorded slot.
    void StopIERoutine();
    void StopIERoutine2();

    void StopSound(const std::vector<std::string>& names, enumSoundType type, bool forced);
    void DestroySound(const std::vector<std::string>& names, enumSoundType type, bool forced);

private:
    void SetSoundData(const std::string& name, enumSoundType type, bool notBatch, float volume, bool loop);
    int findWithClip(const std::string& name) const;
    int findPlaying(const std::string& name) const;
    void startRamp(const std::string& name, float from, float to, float fTime, bool bPause);
    void startFade(const std::string& name, float StopTime, eng::RoutineHandle& handle);
    bool slotStillHolds(int index, unsigned registration) const;
    void freeSlot(SoundClass& s);
    template <class Act>
    void selectSlots(const std::vector<std::string>& names, enumSoundType type, bool forced, bool all, Act act);

    eng::Routine scVolume(int index, unsigned registration, float from, float to, float fTime, bool bPause);
    eng::Routine scFadeOut(int index, unsigned registration, float StopTime);

    int iRampSlot_ = MAX_SOUND;  // slot the first handle's routine works on
    // Fades running on each slot and the volume the slot had before the first of them began:
    // a second fade on a slot that is already fading restores that volume, not a faded one.
    struct FadeBase {
        int running = 0;
        float volume = 0;
        unsigned registration = 0;
    };
    std::array<FadeBase, MAX_SOUND> fadeBase_{};
    friend struct FadeHold;
    unsigned uNextRegistration_ = 1;
};
