// Fuzz target: a downloaded asset bundle is checked whole; any body is refused or accepted
// without crashing, and an accepted one answers lookups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/AssetBundle.h"
#include "tests/fuzz/FuzzPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = (eng::fuzz::silenceLog(), true);
    (void)once;
    std::string why;
    auto bundle = AssetBundle::parse(eng::Bytes(data, data + size), why);
    if (!bundle) return 0;
    for (auto& name : bundle->names()) bundle->load(name, "TextAsset");
    bundle->loadAll("UIAtlas");
    return 0;
}
