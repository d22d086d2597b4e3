#pragma once
// Resources addressed by the game's own paths ("CSV/AppCommon", "Bg/Bg03", "Audio/se01").
// A path resolves to the first existing file among the endings of its kind, below the
// resource root; a path that would leave the root is refused.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/PictureCaptions.h"

namespace eng {

enum class ResourceKind { Text, Json, Picture, Audio };

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root);

    // True when the path stays inside the root: relative, no "..", no empty or odd parts.
    static bool isConfined(std::string_view path);
    // The file for a resource path, or nothing (a refused path writes one log line).
    std::optional<std::filesystem::path> resolve(std::string_view path, ResourceKind kind) const;
    // Tables, scripts, scenes and templates larger than this are refused before they are
    // read: the bundled pack's largest is a few hundred kilobytes.
    static constexpr std::uintmax_t kMaxTextBytes = 16u << 20;
    // The bytes of a text resource exactly as stored.
    std::optional<std::string> readText(std::string_view path) const;
    // Nothing for a missing file; for a file that is there but refused (too large,
    // unreadable) also one log line naming it, and the reason in `refusal` when given.
    std::optional<std::string> readBytes(std::string_view path, ResourceKind kind, std::string* refusal = nullptr) const;

    // The pack's placeholder captions (the "Captions" text table), read on first use. A pack
    // without the table has none; a broken table has none either and says why in one log line.
    const PictureCaptions& captions() const;

    // Caches that hold pictures or clips register here; unloadUnused() asks each to drop
    // what nothing holds. It must stay cheap: the game calls it after every talk.
    int addUnloadHook(std::function<void()> hook);
    void removeUnloadHook(int id);
    void unloadUnused();

private:
    std::filesystem::path root_;
    mutable std::optional<PictureCaptions> captions_;
    std::vector<std::pair<int, std::function<void()>>> unloadHooks_;
    int nextHook_ = 1;
};

}  // namespace eng
