#include "app/ResourceLookup.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder is a pack when it holds the scenes; an empty or unrelated folder is passed over.
bool isPack(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "Scenes", ec);
}

}  // namespace

std::optional<fs::path> ResourceLookup::find(const std::optional<std::string>& given, const fs::path& executable,
                                             const fs::path& buildPack, std::string& error) {
    // An explicit choice is taken as it is; the game then says what it misses there.
    if (given) return fs::path(*given);
    std::vector<fs::path> places;
    if (!executable.empty()) places.push_back(executable.parent_path().parent_path() / "share" / "casefile");
    places.push_back(buildPack);
    for (auto& p : places)
        if (isPack(p)) return p;
    error = "no resource pack found; looked in";
    for (auto& p : places) error += " " + p.string();
    error += " (give one with --resources DIR)";
    return std::nullopt;
}

fs::path ResourceLookup::executable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}
