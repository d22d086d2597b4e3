// Stage audio: the music and sound names of the script and the common sounds registered with
// the audio player before the stage plays, and music changes by name.
//
// The audio player keeps the first registration of a name, so a name that the script
// registered keeps the script's settings when a common sound or a stage class registers it
// again.
#include <algorithm>
#include <array>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/Log.h"
#include "stage/StgBase.h"

namespace {

constexpr const char* kSilence = "no";  // stands for no music; never registered

// The effects every stage can need, whatever its script names, in registration order.
constexpr std::array<const char*, 18> kCommonSounds = {
    "walk", "pera", "button", "keyopen", "cancel", "get", "zoom", "startbutton", "dosa",
    "dash", "heart", "nuno", "gako", "damage", "katan", "kati1", "pikon2", "pikon1"};

void addOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

std::string cell(const MyCSV::Grid::Row& row, std::size_t i) { return i < row.size() ? std::string(row[i]) : std::string(); }

// Registers the names and empties the list. Without the application object or the audio
// player there is nothing to register with; the list is emptied all the same.
void registerAll(std::vector<std::string>& names, enumSoundType type, bool loop) {
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    if (!app || !audio) {
        if (!names.empty()) eng::Log::write("stage audio: no application object or audio player; sounds not registered");
    } else {
        const float volume = type == enumSoundType::BGM ? app->fBGMVolme : app->fSEVolme;
        for (const auto& name : names) audio->_SetData(name, type, false, volume, loop);
    }
    names.clear();
}

}  // namespace

void StgBase::csvAllSplitText() {
    const int talks = static_cast<int>(dicTalkListStgBase->size());
    for (int talk = 1; talk <= talks; ++talk) {
        for (const auto& row : talkRows(talk)) {
            const std::string music = cell(row, 10);
            if (!music.empty() && music != kSilence) addOnce(listSoundBGM, music);
            const std::string sound = cell(row, 6);
            if (!sound.empty()) addOnce(listSoundSE, sound);
        }
    }
}

void StgBase::setBGMdata() { registerAll(listSoundBGM, enumSoundType::BGM, true); }

void StgBase::setSEdata() { registerAll(listSoundSE, enumSoundType::SE, false); }

void StgBase::setHardCodeAudio() {
    // The second fade handle, so a fade running on the first one is left alone.
    if (AudioManager* audio = AudioManager::instance()) audio->_StopEffect2("title", 1.0f);
    std::vector<std::string> common(kCommonSounds.begin(), kCommonSounds.end());
    registerAll(common, enumSoundType::SE, false);
}

void StgBase::setAudio() {
    setBGMdata();
    setSEdata();
    setHardCodeAudio();
}

void StgBase::setBGM(const std::string& strBGMName) {
    if (strBGMName.empty() || strBGMName == strBeforBGMName) return;
    AudioManager* audio = AudioManager::instance();
    // The new music is not faded in: it plays at the volume it was registered with.
    if (audio) audio->_StopEffect(strBeforBGMName, 0.5f);
    if (audio && strBGMName != kSilence) audio->_Play(strBGMName);
    strBeforBGMName = strBGMName;
    if (AppManager* app = AppManager::instance()) app->strBGMName = strBGMName;
}

void StgBase::setSE(const std::string& strSEName) {
    if (strSEName.empty()) return;
    if (AudioManager* audio = AudioManager::instance()) audio->_Play(strSEName);
}

void StgBase::setMoveSE(const std::string& strFadeTime) {
    if (strFadeTime == "2.7")
        setSE("dash");
    else if (strFadeTime == "2.8")
        setSE("walk");
    else if (strFadeTime == "2.9")
        setSE("walk2");
}
