// The frame-stepped volume routines of the audio player: ramps on the first handle, fades on
// either handle. Each step looks its slot up again, so a slot freed (or taken by another
// name) while a routine runs ends that routine quietly at its next step.
#include "core/AudioManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

void AudioManager::PlaySoundVolume(const std::string& SoundName, float fMinVol, float fMaxVol, float fTime,
                                   bool bPause) {
    startRamp(SoundName, fMinVol, fMaxVol, fTime, bPause);
}

void AudioManager::_PlayVolume(const std::string& SoundName, float fMinVol, float fMaxVol, float fTime,
                               bool bPause) {
    PlaySoundVolume(SoundName, fMinVol, fMaxVol, fTime, bPause);
}

void AudioManager::PlaySoundVolumeReduce(const std::string& SoundName, float fMinVol, float fMaxVol, float fTime,
                                         bool bPause) {
    startRamp(SoundName, fMaxVol, fMinVol, fTime, bPause);
}

void AudioManager::_StopEffect(const std::string& SoundName, float StopTime) {
    startFade(SoundName, StopTime, IE_Routine);
}

void AudioManager::_StopEffect2(const std::string& SoundName, float StopTime) {
    startFade(SoundName, StopTime, IE_Routine2);
}

void AudioManager::_StopEffect_SoundType(enumSoundType type, float StopTime, const std::string& except) {
    for (int i = 0; i < static_cast<int>(C_SoundClass.size()); ++i) {
        const SoundClass& s = C_SoundClass[i];
        if (s.hasClip() && s.enSoundType == type && s.SoundName != except && s.ASource->isPlaying())
            startRoutine(scFadeOut(i, s.uRegistration, StopTime), "scFadeOut");
    }
}

void AudioManager::StopIERoutine() {
    if (IE_Routine) stopRoutine(IE_Routine);
    IE_Routine = {};
    st_IERoutineControlINDEX = MAX_SOUND;
    iRampSlot_ = MAX_SOUND;
}

void AudioManager::StopIERoutine2() {
    if (IE_Routine2) stopRoutine(IE_Routine2);
    IE_Routine2 = {};
    st_IERoutineControlINDEX = MAX_SOUND;
}

void AudioManager::startRamp(const std::string& name, float from, float to, float fTime, bool bPause) {
    int i = findWithClip(name);
    if (i < 0) return;
    // The sound the cancelled routine worked on keeps the volume it reached.
    StopIERoutine();
    IE_Routine = startRoutine(scVolume(i, C_SoundClass[i].uRegistration, from, to, fTime, bPause), "scVolume");
    st_IERoutineControlINDEX = i;
    iRampSlot_ = i;
}

void AudioManager::startFade(const std::string& name, float StopTime, eng::RoutineHandle& handle) {
    int i = findPlaying(name);
    if (i < 0) return;
    bool first = &handle == &IE_Routine;
    if (first) StopIERoutine();
    else StopIERoutine2();
    handle = startRoutine(scFadeOut(i, C_SoundClass[i].uRegistration, StopTime), "scFadeOut");
    st_IERoutineControlINDEX = i;
    if (first) iRampSlot_ = i;
}

bool AudioManager::slotStillHolds(int index, unsigned registration) const {
    if (index < 0 || index >= static_cast<int>(C_SoundClass.size())) return false;
    auto& s = C_SoundClass[index];
    return s.hasClip() && s.uRegistration == registration;
}

eng::Routine AudioManager::scVolume(int index, unsigned registration, float from, float to, float fTime,
                                    bool bPause) {
    auto* src = C_SoundClass[index].ASource.get();
    src->stop();
    if (!bPause) src->setVolume(from);
    src->play();
    eng::Log::trace("sound " + C_SoundClass[index].SoundName);
    double t = 0;
    for (;;) {
        t += eng::world().deltaTime();
        if (!(t < fTime)) {  // also ends a ramp whose length is not a number
            src->setVolume(to);
            co_await eng::nextFrame();
            co_return;
        }
        src->setVolume(static_cast<float>(from + (to - from) * t / fTime));
        co_await eng::nextFrame();
        if (!slotStillHolds(index, registration)) co_return;
    }
}

// Counts a fade on its slot for as long as the fade's routine lives, however it ends.
struct FadeHold {
    AudioManager::FadeBase& base;
    FadeHold(AudioManager::FadeBase& b, float current, unsigned registration) : base(b) {
        if (base.running <= 0 || base.registration != registration) {
            base.running = 0;
            base.volume = current;
            base.registration = registration;
        }
        ++base.running;
    }
    ~FadeHold() { --base.running; }
    FadeHold(const FadeHold&) = delete;
    FadeHold& operator=(const FadeHold&) = delete;
};

eng::Routine AudioManager::scFadeOut(int index, unsigned registration, float StopTime) {
    auto* src = C_SoundClass[index].ASource.get();
    FadeHold hold(fadeBase_[index], src->volume(), registration);
    const float v = hold.base.volume;
    double r = StopTime;
    for (;;) {
        r -= eng::world().deltaTime();
        if (!(r > 0)) {
            src->setVolume(0);
            co_await eng::nextFrame();
            if (!slotStillHolds(index, registration)) co_return;
            src->stop();
            src->setVolume(v);  // ready to be played again at its former volume
            co_return;
        }
        src->setVolume(static_cast<float>(v * r / StopTime));
        co_await eng::nextFrame();
        if (!slotStillHolds(index, registration)) co_return;
    }
}
