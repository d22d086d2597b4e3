#pragma once
// Downloads kept on disk by address and version. An entry is one file named after a hash of
// the address and the version; it starts with a small header holding the address and the
// body's size, so a hash collision or a cut-off file reads as a miss, never as wrong data.
// Entries are written to a temporary file, flushed and renamed, so a failed or interrupted
// download leaves nothing that could be read back.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Network.h"

namespace eng {

class DownloadCache {
public:
    explicit DownloadCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Digits separated by single dots, 1 to 32 characters: "7", "1.2.10".
    static bool validVersion(std::string_view version);

    std::optional<Bytes> read(const std::string& url, const std::string& version) const;
    bool write(const std::string& url, const std::string& version, const Bytes& body) const;
    // The entry's file; empty for an invalid version.
    std::filesystem::path entryPath(const std::string& url, const std::string& version) const;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace eng
