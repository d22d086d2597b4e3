/*
 * Creates the services of one run around a data folder, publishes plain pointers to them in the
 * eng::platform() global, and hooks audio and save notices into the world's frames. The window
 * flag picks the audio and native implementations; code behind the interfaces sees no difference.
 * This object owns what it publishes, so the world must outlive it, and its destructor unhooks and
 * clears the global.
 */
#include "app/PlatformSetup.h"

#include <stdexcept>

#include "engine/scene/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlNative.h"
#include "engine/services/HeadlessNative.h"
#include "engine/services/Platform.h"
#include "engine/services/SilentAudio.h"
#include "engine/services/SocketNetwork.h"

namespace {

std::unique_ptr<eng::AudioDevice> makeAudio(bool window) {
    if (window) {
        auto sdl = std::make_unique<eng::SdlAudio>();
        // A sound device that does not open costs only the sound: the run goes on with the silent
        // one.
        if (sdl->isOpen()) return sdl;
        eng::Log::write("audio: playing silently");
    }
    return std::make_unique<eng::SilentAudio>();
}

}  // namespace

PlatformSetup::PlatformSetup(eng::World& world, const std::filesystem::path& resources,
                             const std::optional<std::filesystem::path>& dataDir, bool window)
    : world_(world), folder_(eng::DataFolder::fromEnvironment(dataDir)) {
    // Both folder checks come before the store, since its file and the others below are placed in
    // that folder.
    if (folder_.path().empty())
        throw std::runtime_error("no home folder is known for the saved data (HOME and XDG_DATA_HOME are unset); "
                                 "start with --data-dir DIR");
    if (!folder_.ensure()) throw std::runtime_error("cannot create the data folder " + folder_.path().string());
    prefs_ = std::make_unique<eng::SqlitePrefStore>(folder_.file("prefs.sqlite3"));
    audio_ = makeAudio(window);
    if (window) native_ = std::make_unique<eng::SdlNative>(folder_.path());
    else native_ = std::make_unique<eng::HeadlessNative>(folder_.path());
    network_ = std::make_unique<eng::SocketNetwork>(folder_.path() / "downloads");
    settings_ = eng::Settings::load(resources / "settings.json", folder_.file("settings.json"));
    analytics_ = std::make_unique<eng::AnalyticsLog>(folder_.file("analytics.jsonl"));
    // The silent mixer counts game time; it is moved on after every frame's update.
    auto* audio = audio_.get();
    mixerHook_ = world_.addFrameHook([audio](double dt) { audio->advance(dt); });
    // The lambdas hold the bare device pointer, so they must be gone before audio_ is destroyed.
    world_.setPauseHook([audio](bool paused) { audio->setPaused(paused); });
    // A save that fails during play is told at the end of that frame's update, once.
    noticeHook_ = world_.addFrameHook([this](double) { showStoreNotice(); });

    // Filled in last: a constructor that throws gets no destructor call, so a failure above leaves
    // no dangling pointers in the global.
    eng::Platform& p = eng::platform();
    p.prefs = prefs_.get();
    p.audio = audio_.get();
    p.native = native_.get();
    p.network = network_.get();
    p.clock = &clock_;
    p.zone = &zone_;
    p.settings = &settings_;
    p.analytics = analytics_.get();
    p.dataFolder = folder_.path();
}

PlatformSetup::~PlatformSetup() {
    // Members are destroyed only after this body, so hooks and global are cleared while the
    // services they point to still exist.
    world_.setPauseHook({});
    world_.removeFrameHook(noticeHook_);
    world_.removeFrameHook(mixerHook_);
    eng::platform() = {};
}

void PlatformSetup::showStoreNotice() {
    // Taking the notice also clears it, so the per-frame hook does not show the same dialog again.
    std::string notice = prefs_->takeNotice();
    if (!notice.empty()) native_->showDialog("Saved data", notice, "OK", {});
}

void PlatformSetup::showFailure(const std::string& message) { native_->showDialog("casefile", message, "Quit", {}); }

void PlatformSetup::close() {
    if (prefs_) prefs_->close();
}
