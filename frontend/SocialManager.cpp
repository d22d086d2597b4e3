/*
 * Shares a text with a picture through the platform's native service and opens the pages named in
 * the settings. A share starts in startShare, which takes the busy flag and starts a routine that
 * either copies a packaged picture into the data folder or captures the screen. Both routes meet
 * in SNS_Share, which completes the text and hands it over with the file. SNSshareFlg is true
 * while no share is running, so every way out of a share has to set it again.
 */
#include "frontend/SocialManager.h"

#include "core/AudioManager.h"
#include "core/PersistentSingleton.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Platform.h"
#include "frontend/ContactMail.h"

namespace fs = std::filesystem;

namespace {

// File name without extension, used by both routes, so a new share reuses the name of the previous
// one.
constexpr const char* kShareFile = "PicSNSimg";

// An index outside the list, negative ones included, gives an empty string instead of an invalid
// access.
std::string entry(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : std::string();
}

bool writeFile(const fs::path& file, const std::string& bytes) {
    std::string error;
    if (eng::AtomicFile::write(file, bytes, error)) return true;
    eng::Log::write("share: " + error);
    return false;
}

}  // namespace

ENG_DEFINE_COMPONENT(SocialManager)

void SocialManager::describe(eng::ClassBuilder<SocialManager>& b) {
    b.field("HashTag", &SocialManager::HashTag);
    b.field("PushText", &SocialManager::PushText);
    b.field("PicturePath", &SocialManager::PicturePath);
    b.field("MainPath", &SocialManager::MainPath);
    b.method("call_SNS_Default", &SocialManager::call_SNS_Default);
    b.method("call_SNS_SS_Default", &SocialManager::call_SNS_SS_Default);
    b.method("call_ReviewURL", &SocialManager::call_ReviewURL);
    b.method("call_DevURL", &SocialManager::call_DevURL);
    b.method("call_WeiboURL", &SocialManager::call_WeiboURL);
    b.method("call_kiyakuURL", &SocialManager::call_kiyakuURL);
    b.method("call_tokuteisyouURL", &SocialManager::call_tokuteisyouURL);
    b.method("Call_Mall", &SocialManager::Call_Mall);
    b.method("openURL", &SocialManager::openURL);
}

SocialManager* SocialManager::Instance() { return PersistentSingleton<SocialManager>::get(); }

void SocialManager::awake() {
    // A component that cannot claim the singleton stops here and does not read the addresses.
    if (!PersistentSingleton<SocialManager>::claim(*this)) return;
    readAddresses();
}

void SocialManager::readAddresses() {
    Android_URL = contact_mail::setting("storePageAndroid");
    iOS_URL = contact_mail::setting("storePageIos");
    email = contact_mail::setting("contactMail");
    strAndroidDev = contact_mail::setting("makerDeveloperPage");
    strWeibo = contact_mail::setting("makerMicroblogPage");
    kiyaku = contact_mail::setting("termsOfUsePage");
    syoutorihiki = contact_mail::setting("legalNoticePage");
}

void SocialManager::call_SNS(int m_Index, const std::string& m_AddText) { startShare(m_Index, m_AddText, false); }
void SocialManager::call_SNS_SS(int m_Index, const std::string& m_AddText) { startShare(m_Index, m_AddText, true); }
void SocialManager::call_SNS_Default() { call_SNS(0, ""); }
void SocialManager::call_SNS_SS_Default() { call_SNS_SS(0, ""); }

// A call made while a share is running is dropped, not queued.
void SocialManager::startShare(int index, const std::string& add, bool screenshot) {
    if (!SNSshareFlg) return;
    SNSshareFlg = false;
    std::string text = entry(PushText, index) + add;
    // An empty path is the signal for a screenshot: IE_SettingPicPath takes that route whenever
    // the path it gets is empty.
    std::string picture = screenshot ? std::string() : MainPath + entry(PicturePath, index);
    startRoutine(IE_SettingPicPath(text, picture), "IE_SettingPicPath");
}

eng::Routine SocialManager::IE_SettingPicPath(std::string m_stPushText, std::string m_stPicPath) {
    // Cleared first and set once a picture is ready; SNS_Share calls the native service only when
    // it is set.
    file_Check = false;
    if (m_stPicPath.empty()) {
        // The nested routine frees SNSshareFlg itself, on success and on failure, so nothing is
        // left to do after it.
        co_await eng::waitFor(startRoutine(shareScreenshot(m_stPushText), "shareScreenshot"));
        co_return;
    }
    fs::path copy = copyPackagedPicture(m_stPicPath);
    if (copy.empty()) {
        // Nothing reaches SNS_Share on this path, so the flag is freed here; otherwise every later
        // share would be ignored.
        SNSshareFlg = true;
        co_return;
    }
    file_Check = true;
    co_await eng::nextFrame();
    SNS_Share(1, m_stPushText, copy);
}

eng::Routine SocialManager::shareScreenshot(std::string text) {
    co_await eng::nextFrame();  // the frame has been drawn
    fs::path file = eng::platform().dataFolder / (std::string(kShareFile) + ".png");
    auto& capture = eng::platform().captureScreen;
    std::shared_future<bool> written;
    // Without a capture function the future stays invalid: the wait below is skipped and the share
    // ends as not taken.
    if (capture) written = capture(file);
    // The picture is written off the main thread: frames go on until it is complete.
    while (written.valid() && written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await eng::nextFrame();
    // get() may only be called on a valid future, so validity is tested first; by now the result
    // is ready and the call does not block.
    const bool taken = written.valid() && written.get();
    if (!taken) {
        eng::Log::write("share: no screenshot could be taken; nothing shared");
        SNSshareFlg = true;
        co_return;
    }
    co_await eng::nextFrame();
    co_await eng::nextFrame();
    file_Check = true;
    SNS_Share(1, text, file);
}

fs::path SocialManager::copyPackagedPicture(const std::string& picPath) {
    // Packaged pictures are resources: the path stays inside the resource root.
    fs::path rel(picPath);
    // Resources are looked up without their extension: "pics/a.png" becomes "pics/a".
    std::string stem = (rel.parent_path() / rel.stem()).generic_string();
    auto& res = eng::world().resources();
    auto found = res.resolve(stem, eng::ResourceKind::Picture);
    auto bytes = res.readBytes(stem, eng::ResourceKind::Picture);
    if (!found || !bytes) {
        eng::Log::write("share: packaged picture " + picPath + " could not be read");
        return {};
    }
    // The copy takes its extension from the resource actually found, not from the requested path.
    fs::path copy = eng::platform().dataFolder / (std::string(kShareFile) + found->extension().string());
    if (!writeFile(copy, *bytes)) {
        eng::Log::write("share: cannot write " + copy.string() + "; nothing shared");
        return {};
    }
    return copy;
}

// Builds the final text and ends the share. Both callers pass 1, which adds the Android address.
// With the text "Hi" and the tags "#a" and "#b" the result is "Hi", a tab, " [Android]", the
// address, then " #a #b " with a trailing space.
void SocialManager::SNS_Share(int m_OSType, std::string m_Text, const fs::path& m_picPath) {
    if (m_OSType == 1) m_Text += "\t [Android]" + Android_URL;
    else if (m_OSType == 2) m_Text += "\t  [iOS]" + iOS_URL;
    else if (m_OSType == 3) m_Text += "\t  [Android]" + Android_URL + "\t  [iOS]" + iOS_URL;
    if (!HashTag.empty()) {
        m_Text += " ";
        for (const auto& tag : HashTag) m_Text += tag + " ";
    }
    if (file_Check && eng::platform().native) eng::platform().native->share(m_Text, m_picPath);
    // Freed even when no native service exists and nothing was handed over, so the next share can
    // start.
    SNSshareFlg = true;
}

void SocialManager::call_ReviewURL() { contact_mail::open(Android_URL); }
void SocialManager::call_DevURL() { contact_mail::open(strAndroidDev); }
void SocialManager::call_WeiboURL() { contact_mail::open(strWeibo); }
void SocialManager::call_kiyakuURL() { contact_mail::open(kiyaku); }
void SocialManager::call_tokuteisyouURL() { contact_mail::open(syoutorihiki); }
// The setting holds a mail address, so contact_mail::address converts it before it is opened.
void SocialManager::Call_Mall() { contact_mail::open(contact_mail::address(email)); }

void SocialManager::openURL(const eng::Args& a) {
    if (auto* audio = AudioManager::instance()) audio->_Play("button");
    // The first argument is required and is passed on as it came from the button.
    contact_mail::open(a[0]);
}
