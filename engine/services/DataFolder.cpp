#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;

fs::path DataFolder::locate(const std::optional<fs::path>& override, const char* xdgDataHome,
                            const char* home) {
    if (override && !override->empty()) return *override;
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "casefile";
    fs::path base = (home && *home) ? fs::path(home) : fs::temp_directory_path();
    return base / ".local" / "share" / "casefile";
}

DataFolder DataFolder::fromEnvironment(const std::optional<fs::path>& override) {
    return DataFolder(locate(override, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

bool DataFolder::ensure() const {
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
    std::ofstream out(p, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out.write(text.data(), std::streamsize(text.size()));
    if (!out) Log::write("data folder: cannot write " + p.string());
    return bool(out);
}

}  // namespace eng
