// AssetBundleDownlader: loading assets from the cached bundles, and unloading them.
#include "core/AssetBundleDownlader.h"

#include "engine/scene/Log.h"

namespace {
constexpr int kNotFound = 9999;
constexpr const char* kAtlas = "UIAtlas";
constexpr const char* kFont = "UIFont";
constexpr const char* kTemplateSuffix = ".json";
}  // namespace

// An empty or missing slot is the caller's mistake; it reads as nothing instead of crashing.
const AssetBundle* AssetBundleDownlader::bundleAt(int index) const {
    // The bounds are tested before the slot is read. The pointer refers into the cache, so it is
    // good until that slot is released or the cache refilled; the getters use it at once and hand
    // out shared assets instead.
    if (index >= 0 && std::size_t(index) < assetBundleCache.size() && assetBundleCache[std::size_t(index)])
        return &*assetBundleCache[std::size_t(index)];
    eng::Log::write("AssetBundleDownlader: no bundle in slot " + std::to_string(index));
    return nullptr;
}

// List positions serve as slot numbers because the download stores bundles in list order: the
// entry at index 2 lands in slot 2.
int AssetBundleDownlader::slotOf(const std::string& assetBundleName) const {
    for (std::size_t i = 0; i < assetBundleInfoList.size(); ++i)
        if (assetBundleInfoList[i] == assetBundleName) return int(i);
    return 0;
}

// Counts on through the bundles: with 3 assets in slot 0, the second asset of slot 1 is at 3 + 1 =
// 4. A released slot adds nothing, so positions after it move down. The type is not compared.
int AssetBundleDownlader::getAssetBundleIndex(const std::string& fileName) const {
    int position = 0;
    for (auto& bundle : assetBundleCache) {
        if (!bundle) continue;
        for (auto& name : bundle->names()) {
            if (name == fileName) return position;
            ++position;
        }
    }
    return kNotFound;
}

AssetBundleDownlader::Asset AssetBundleDownlader::getABAsset(const std::string& type, int index,
                                                              const std::string& key) const {
    const AssetBundle* b = bundleAt(index);
    return b ? b->load(key, type) : nullptr;
}

AssetBundleDownlader::Asset AssetBundleDownlader::getABAsset(const std::string& type, const std::string& assetBundleName,
                                                              const std::string& key) const {
    return getABAsset(type, slotOf(assetBundleName), key);
}

std::vector<AssetBundleDownlader::Asset> AssetBundleDownlader::getABAssetArr(const std::string& type, int index) const {
    const AssetBundle* b = bundleAt(index);
    return b ? b->loadAll(type) : std::vector<Asset>{};
}

std::vector<AssetBundleDownlader::Asset> AssetBundleDownlader::getABAssetArr(const std::string& type,
                                                                             const std::string& assetBundleName) const {
    return getABAssetArr(type, slotOf(assetBundleName));
}

std::map<std::string, AssetBundleDownlader::Asset> AssetBundleDownlader::getABAssetDict(
    const std::string& type, const std::string& assetBundleName) const {
    std::map<std::string, Asset> out;
    // Searches the list itself instead of calling slotOf, whose fallback to slot 0 would fill the
    // map from another bundle when the name is unknown.
    for (std::size_t i = 0; i < assetBundleInfoList.size(); ++i) {
        if (assetBundleInfoList[i] != assetBundleName) continue;
        // The map sorts by name, so the bundle's own order is lost here; getABAssetArr keeps it.
        for (auto& a : getABAssetArr(type, int(i))) out.emplace(a->name, a);
        break;
    }
    return out;
}

AssetBundleDownlader::Asset AssetBundleDownlader::getABUIAtlas(int index, const std::string& key) const {
    return getABAsset(kAtlas, index, key);
}

AssetBundleDownlader::Asset AssetBundleDownlader::getABUIAtlas(const std::string& assetBundleName,
                                                                const std::string& key) const {
    return getABAsset(kAtlas, assetBundleName, key);
}

std::vector<AssetBundleDownlader::Asset> AssetBundleDownlader::getABUIAtlasArr(int index) const {
    std::vector<Asset> out;
    // The ending is looked for anywhere in the name: "a.json" passes, and so does "a.json.bak".
    for (auto& a : getABAssetArr(kAtlas, index))
        if (a->name.find(kTemplateSuffix) != std::string::npos) out.push_back(a);
    return out;
}

AssetBundleDownlader::Asset AssetBundleDownlader::getABUIFont(int index, const std::string& key) const {
    return getABAsset(kFont, index, key);
}

AssetBundleDownlader::Asset AssetBundleDownlader::getABUIFont(const std::string& assetBundleName,
                                                               const std::string& key) const {
    return getABAsset(kFont, assetBundleName, key);
}

// Slots are emptied but not removed, and dlNum stays as it is, so list positions still match slot
// numbers afterwards.
void AssetBundleDownlader::memoryRelease() {
    for (std::size_t i = 0; i < assetBundleCache.size(); ++i) memoryRelease(int(i));
}

// An index out of range is ignored and releasing an empty slot changes nothing, so calls may be
// repeated.
void AssetBundleDownlader::memoryRelease(int index) {
    if (index >= 0 && std::size_t(index) < assetBundleCache.size()) assetBundleCache[std::size_t(index)].reset();
}
