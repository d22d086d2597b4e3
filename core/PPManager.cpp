/*
 * Writes run through the saveAmazonAndKilnLocal overloads, which set a value and then save the
 * store; setPP and the flag-string update build on them. Mirrored fields are updated after the
 * store, so a value is kept even while no application object exists. Flag-string reads and changes
 * check the position first and log one that is out of range. The copy that awake claims as the
 * instance is what other code reaches through instance().
 */
#include "core/PPManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/AppManager.h"
#include "core/PersistentSingleton.h"
#include "core/SaveStore.h"
#include "engine/scene/Log.h"

ENG_DEFINE_COMPONENT(PPManager)

namespace {

// A decimal integer with an optional sign and nothing else, within 32 bits.
std::optional<int> decimalInt(const std::string& text) {
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand. A digit must
    // follow it, or "+-1" would be read as -1.
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first < '0' || *first > '9') return std::nullopt;  // "+-1", "+"
    }
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // Empty text and values beyond 32 bits set ec; "12a" parses as 12 but stops before the end and
    // is refused here.
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// Valid positions run from 0 to size - 1, so an empty string has none and a 5-character string
// takes 0 to 4.
bool inside(const std::string& s, int pos) { return pos >= 0 && static_cast<std::size_t>(pos) < s.size(); }

}  // namespace

void PPManager::describe(eng::ClassBuilder<PPManager>&) {}

PPManager* PPManager::instance() { return PersistentSingleton<PPManager>::get(); }

// The result of claim is not needed: nothing follows that a rejected copy would have to skip.
void PPManager::awake() { PersistentSingleton<PPManager>::claim(*this); }

void PPManager::onApplicationQuit() {
    // A rejected duplicate is not the instance and does not save.
    if (instance() == this) saveStore().save();
}

void PPManager::saveAmazonAndKilnLocal(const std::string& key, int value) {
    // The value has to be set before the save, or it would wait in the store for a later one.
    saveStore().setInt(key, value);
    saveStore().save();
}

void PPManager::saveAmazonAndKilnLocal(const std::string& key, float value) {
    saveStore().setFloat(key, value);
    saveStore().save();
}

void PPManager::saveAmazonAndKilnLocal(const std::string& key, const std::string& value) {
    saveStore().setString(key, value);
    saveStore().save();
}

void PPManager::setPP(const std::string& strName, int iVal) { saveAmazonAndKilnLocal(strName, iVal); }

void PPManager::setPP(const std::string& strName, float iVal) {
    saveAmazonAndKilnLocal(strName, iVal);
    if (auto* app = AppManager::instance()) {
        if (strName == "fBGMVolume") app->fBGMVolme = iVal;
        if (strName == "fSEVolume") app->fSEVolme = iVal;
    }
}

void PPManager::setPP(const std::string& strName, const std::string& strVal) {
    // Stored before it is parsed, so text that is no integer is still kept. "+7" stays "+7" in the
    // store and is mirrored as 7.
    saveAmazonAndKilnLocal(strName, strVal);
    const std::optional<int> value = decimalInt(strVal);
    if (!value) {
        eng::Log::write("PPManager.setPP: \"" + strName + "\" = \"" + strVal +
                        "\" is not a decimal integer; stored as given, nothing mirrored");
        return;
    }
    auto* app = AppManager::instance();
    if (app && strName == "sPlayingGameChapter") app->iChallengeChapter = *value;
    if (app && strName == "sPlayingGameStg") app->iChallengeStgNum = *value;
    if (app && strName == "sNextChapter") app->iNextChapter = *value;
    if (app && strName == "sNextStg") app->iNextStgNum = *value;
    // This field belongs to the component itself, so it is updated even without an application
    // object.
    if (strName == "Review") iReviewFlg = *value;
}

std::string PPManager::chkStrFlg(const std::string& strTargetKey, int strTargetNum) {
    const std::string s = saveStore().getString(strTargetKey);
    // Tested before the position, so an absent or empty flag string reads "0" without a log line.
    if (s.empty()) return "0";
    if (!inside(s, strTargetNum)) {
        eng::Log::write("PPManager.chkStrFlg: position " + std::to_string(strTargetNum) + " is outside \"" +
                        strTargetKey + "\" (" + std::to_string(s.size()) + " characters); reading \"0\"");
        return "0";
    }
    return std::string(1, s[static_cast<std::size_t>(strTargetNum)]);
}

void PPManager::upDateStringPrefs(const std::string& sKeyName, int iCharaNo, int /*iStrNo*/, char cNo) {
    // Without this test an absent key would read as an empty string and be logged as a bad
    // position.
    if (!saveStore().hasKey(sKeyName)) return;
    std::string s = saveStore().getString(sKeyName);
    if (!inside(s, iCharaNo)) {
        eng::Log::write("PPManager.upDateStringPrefs: position " + std::to_string(iCharaNo) + " is outside \"" +
                        sKeyName + "\" (" + std::to_string(s.size()) + " characters); nothing changed");
        return;
    }
    // Replaces one character and keeps the length: "0000" with position 2 and '1' becomes "0010".
    s[static_cast<std::size_t>(iCharaNo)] = cNo;
    saveAmazonAndKilnLocal(sKeyName, s);
}

int PPManager::checkStrAryData(const std::string& strData, char cChk) {
    if (!saveStore().hasKey(strData)) return 0;
    const std::string s = saveStore().getString(strData, "0");
    return static_cast<int>(std::count(s.begin(), s.end(), cChk));
}

void PPManager::getPP(const std::string& key) {
    if (key == "ClearFlg") iClearFlg = saveStore().getInt(key);
    if (key == "ClearStgNum") iClearStgNum = saveStore().getInt(key);
    if (key == "iReview") iReviewFlg = saveStore().getInt(key);
}

void PPManager::getPPAudioSetting() { iAudioSetting = saveStore().getInt("iAudio", 1); }

void PPManager::setPPAudioSetting() { saveAmazonAndKilnLocal("iAudio", iAudioSetting); }

std::string PPManager::ctrlOverRideStrPrefs(const std::string& key, int n) {
    const std::string s = saveStore().getString(key);
    // Clamping keeps substr within the string: for "0110", n = 2 gives "011", n = -1 gives "1" and
    // n = 9 gives "01101". The result is only returned; the stored string stays as it was.
    const std::size_t cut = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(s.size())));
    return s.substr(0, cut) + "1";
}
