#pragma once
// The platform services that game code reaches: one set is current at a time. The
// executable installs the real ones (SQLite store, SDL audio and native calls, sockets);
// tests install headless ones. Game code only ever asks `eng::platform()`.
#include <filesystem>
#include <functional>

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
    // Draws the current screen into a PNG file; false when it could not be written. Empty
    // where nothing can draw (the executable installs it; tests may install their own).
    std::function<bool(const std::filesystem::path&)> captureScreen;
};

// The current set (all empty until an executable or a test installs one).
Platform& platform();

}  // namespace eng
