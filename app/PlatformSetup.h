#pragma once
// The platform services of one run of the program, installed into eng::platform() for its
// lifetime: data folder, SQLite preference store, audio, native calls, network, settings,
// clock, time zone and analytics. In the window they go through SDL; headless runs get
// silent audio and native calls that only log.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/World.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/services/SqlitePrefStore.h"
#include "engine/services/TimeZone.h"

class PlatformSetup {
public:
    // Throws std::runtime_error when the data folder cannot be made.
    PlatformSetup(eng::World& world, const std::filesystem::path& resources,
                  const std::optional<std::filesystem::path>& dataDir, bool window);
    ~PlatformSetup();
    PlatformSetup(const PlatformSetup&) = delete;
    PlatformSetup& operator=(const PlatformSetup&) = delete;

    // Tells the player, once each, when the saved data could not be used as found or a save
    // failed.
    void showStoreNotice();
    // A dialog saying why the game cannot go on.
    void showFailure(const std::string& message);
    // Saves and closes the store; called once the world has quit.
    void close();

private:
    eng::World& world_;
    eng::DataFolder folder_;
    std::unique_ptr<eng::SqlitePrefStore> prefs_;
    std::unique_ptr<eng::AudioDevice> audio_;
    std::unique_ptr<eng::NativeServices> native_;
    std::unique_ptr<eng::Network> network_;
    eng::SystemClock clock_;
    eng::SystemTimeZone zone_;
    eng::Settings settings_;
    std::unique_ptr<eng::AnalyticsLog> analytics_;
    int mixerHook_ = 0;
    int noticeHook_ = 0;
};
