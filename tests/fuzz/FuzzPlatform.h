#pragma once
// The headless platform a fuzz target runs the game's own components on: an in-memory
// store, silent audio, recorded native calls, an unreachable network, a standing clock and
// the bundled settings, in a temporary data folder. Installed for the program's lifetime.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Clock.h"
#include "engine/services/HeadlessNative.h"
#include "engine/services/HeadlessNetwork.h"
#include "engine/services/Platform.h"
#include "engine/services/PrefStore.h"
#include "engine/services/Settings.h"
#include "engine/services/SilentAudio.h"
#include "engine/services/TimeZone.h"

namespace eng::fuzz {

// Keeps the run's output to libFuzzer's own lines: millions of inputs each log something.
inline void silenceLog() {
    Log::setEcho(false);
    Log::addSink([](LogChannel, const std::string&) {});
}

// A fresh folder for this process under /dev/shm when there is one (fast), else /tmp.
inline std::filesystem::path scratchFolder(const std::string& name) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    auto dir = base / ("casefile-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

struct FuzzPlatform {
    explicit FuzzPlatform(const std::filesystem::path& dataDir)
        : native(dataDir / "shared"),
          clock(CivilDateTime{2024, 1, 1, 0, 0, 0}.toSys()),
          settings(Settings::load(std::filesystem::path(CASEFILE_RESOURCE_DIR) / "settings.json", dataDir / "settings.json")),
          analytics(dataDir / "analytics.jsonl") {
        Platform& p = platform();
        p.prefs = &prefs;
        p.audio = &audio;
        p.native = &native;
        p.network = &network;
        p.clock = &clock;
        p.zone = &zone;
        p.settings = &settings;
        p.analytics = &analytics;
        p.dataFolder = dataDir;
    }

    MemoryPrefStore prefs;
    SilentAudio audio;
    HeadlessNative native;
    HeadlessNetwork network;
    ManualClock clock;
    FixedOffsetZone zone{std::chrono::seconds(0)};
    Settings settings;
    AnalyticsLog analytics;
};

}  // namespace eng::fuzz
