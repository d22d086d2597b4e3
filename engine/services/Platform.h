#pragma once
// The platform services that game code reaches: one set is current at a time. The
// executable installs the real ones (SQLite store, SDL audio and native calls, sockets);
// tests install headless ones. Game code only ever asks `eng::platform()`.
#include <filesystem>
#include <functional>
#include <future>

namespace eng {

class PrefStore;
class AudioDevice;
class NativeServices;
class Network;
class Clock;
class TimeZone;
class Settings;
class AnalyticsLog;

struct Platform {
    PrefStore* prefs = nullptr;
    AudioDevice* audio = nullptr;
    NativeServices* native = nullptr;
    Network* network = nullptr;
    const Clock* clock = nullptr;
    const TimeZone* zone = nullptr;
    Settings* settings = nullptr;
    AnalyticsLog* analytics = nullptr;
    std::filesystem::path dataFolder;
    // Takes the current screen and writes it into a PNG file; the file is encoded and written
    // off the main thread, so the result comes later: true once the file is complete, false
    // when it could not be taken or written. Empty where nothing can draw (the executable
    // installs it; tests may install their own).
    std::function<std::shared_future<bool>(const std::filesystem::path&)> captureScreen;
};

// The current set (all empty until an executable or a test installs one).
Platform& platform();

// A result that is there at once (for captures that finish in the call).
inline std::shared_future<bool> readyResult(bool ok) {
    std::promise<bool> p;
    p.set_value(ok);
    return p.get_future().share();
}

}  // namespace eng
