/*
 * Picks the game's data folder and writes text files into it. fromEnvironment gathers the
 * candidates and locate chooses among them without reading the environment itself. Both public
 * write calls end in writeText, which checks the name, then creates the folder, then opens the
 * file, so a refused name touches nothing on the disk.
 */
#include "engine/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Accepts null, so getenv results can be passed in unchecked.
bool usable(const char* dir) { return dir && *dir && fs::path(dir).is_absolute(); }

// The home folder the user database gives for this user; empty when it has none.
std::string accountHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may return -1 when there is no fixed limit, hence the fallback size. The entry's
    // strings point into this buffer, so pw_dir is copied into the returned string before the
    // buffer goes.
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

}  // namespace

fs::path DataFolder::locate(const std::optional<fs::path>& override, const char* xdgDataHome,
                            const char* home, const char* accountHome) {
    // The override is taken as given, even when relative; only the environment and account values
    // must be absolute.
    if (override && !override->empty()) return *override;
    if (usable(xdgDataHome)) return fs::path(xdgDataHome) / "casefile";
    // Saves never go to a shared temporary folder, where other users could read or replace them.
    const char* base = usable(home) ? home : usable(accountHome) ? accountHome : nullptr;
    if (!base) return {};
    return fs::path(base) / ".local" / "share" / "casefile";
}

DataFolder DataFolder::fromEnvironment(const std::optional<fs::path>& override) {
    std::string account = accountHome();
    // The account string has to outlive the call, because locate gets only a pointer into it.
    return DataFolder(locate(override, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), account.c_str()));
}

bool DataFolder::ensure() const {
    if (dir_.empty()) {
        Log::write("data folder: no home folder is known (HOME and XDG_DATA_HOME are unset and the user "
                   "database has none); give one with --data-dir");
        return false;
    }
    // A folder that already exists is no error here, so calling this before each write is fine.
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec || !fs::is_directory(dir_)) {
        Log::write("data folder: cannot create " + dir_.string() + ": " + ec.message());
        return false;
    }
    return true;
}

fs::path DataFolder::file(std::string_view name) const {
    fs::path p(name);
    // "notes.txt" passes, while "a/b", ".." and the empty name do not. A zero byte is refused
    // because system calls would end the path there.
    if (name.empty() || name == "." || name == ".." || p.has_parent_path() ||
        name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return {};
    return dir_ / p;
}

bool DataFolder::replaceText(std::string_view name, std::string_view text) const {
    return writeText(name, text, false);
}

bool DataFolder::appendText(std::string_view name, std::string_view text) const {
    return writeText(name, text, true);
}

bool DataFolder::writeText(std::string_view name, std::string_view text, bool append) const {
    fs::path p = file(name);
    if (p.empty()) {
        Log::write("data folder: refused file name \"" + std::string(name) + "\"");
        return false;
    }
    if (!ensure()) return false;
    // Append keeps what the file holds and adds at its end; otherwise opening the file empties it
    // first.
    std::ofstream out(p, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out.write(text.data(), std::streamsize(text.size()));
    if (!out) Log::write("data folder: cannot write " + p.string());
    return bool(out);
}

}  // namespace eng
