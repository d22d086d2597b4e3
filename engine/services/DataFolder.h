#pragma once
// The folder where the game keeps what it writes: the preference store, settings overrides,
// shared pictures, the analytics log and text files. It is created on first use.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // The override (the command line's --data-dir) when given, else $XDG_DATA_HOME/casefile,
    // else <home>/.local/share/casefile with $HOME, or the user database's home folder when
    // HOME is unset. Relative values are ignored, as the XDG rules say. Empty when no home
    // folder is known: the caller refuses to start rather than save into a shared folder.
    static std::filesystem::path locate(const std::optional<std::filesystem::path>& override,
                                        const char* xdgDataHome, const char* home,
                                        const char* accountHome = nullptr);
    static DataFolder fromEnvironment(const std::optional<std::filesystem::path>& override);

    const std::filesystem::path& path() const { return dir_; }
    // Creates the folder when missing; false (and a log line) when that fails.
    bool ensure() const;
    // A plain file name inside the folder; empty for names that would leave it.
    std::filesystem::path file(std::string_view name) const;

    // Text files in the folder: replace the file's contents, or append to them.
    bool replaceText(std::string_view name, std::string_view text) const;
    bool appendText(std::string_view name, std::string_view text) const;

private:
    bool writeText(std::string_view name, std::string_view text, bool append) const;
    std::filesystem::path dir_;
};

}  // namespace eng
