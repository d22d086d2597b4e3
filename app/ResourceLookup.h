#pragma once
// Where the resource pack is, so that a built game can be installed, packaged or moved:
// the command line's --resources when given; else the pack installed beside the executable
// (<prefix>/share/casefile for <prefix>/bin/casefile, found from the executable's own path);
// else the build tree's pack.
#include <filesystem>
#include <optional>
#include <string>

class ResourceLookup {
public:
    // Nothing when no pack is found; `error` then names every place looked at.
    static std::optional<std::filesystem::path> find(const std::optional<std::string>& given,
                                                     const std::filesystem::path& executable,
                                                     const std::filesystem::path& buildPack, std::string& error);
    // This program's own file (empty when the system does not say).
    static std::filesystem::path executable();
};
