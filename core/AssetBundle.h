#pragma once
// One downloaded asset bundle: named assets in the bundle's order, each with a type name and
// its text. The body is a JSON document
//   { "assets": [ { "name": "TitleAtlas.json", "type": "UIAtlas", "data": "..." }, ... ] }
// and is checked as a whole before anything in it is used: a body over the size limit, one
// that is not that document, or one with a bad or repeated name is refused.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Network.h"

struct BundleAsset {
    std::string name;
    std::string type;  // "TextAsset", "UIAtlas", "UIFont", ...
    std::string data;
};

class AssetBundle {
public:
    static constexpr std::size_t kMaxBytes = std::size_t(32) << 20;
    static constexpr std::size_t kMaxAssets = 4096;
    static constexpr std::size_t kMaxNameBytes = 255;

    // The bundle, or nothing with the reason in `why`.
    static std::optional<AssetBundle> parse(const eng::Bytes& body, std::string& why);

    // Assets stay alive for whoever holds them after the bundle is unloaded.
    using Asset = std::shared_ptr<const BundleAsset>;
    const std::vector<Asset>& assets() const { return assets_; }
    std::vector<std::string> names() const;
    // The asset of that name and type; null when there is none.
    Asset load(const std::string& name, const std::string& type) const;
    std::vector<Asset> loadAll(const std::string& type) const;

private:
    std::vector<Asset> assets_;
};
