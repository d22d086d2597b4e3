#pragma once
// The options of the casefile program.
#include <optional>
#include <string>
#include <vector>

struct ScreenshotRequest {
    double at = 0;      // game time in seconds
    std::string file;   // PNG
};

struct Options {
    bool headless = false;
    std::optional<std::string> resources;  // else found by ResourceLookup
    std::optional<std::string> dataDir;
    std::optional<double> seconds;
    std::string playFile;
    std::vector<ScreenshotRequest> screenshots;
    bool log = false;
    bool help = false;
};

// Nothing when the arguments are wrong; `error` then says which.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usageText();
// What to print when no window can be opened.
std::string headlessHint(const std::string& problem);
