// Fuzz target: scene and template files are refused cleanly, never crash the loader. Runs
// the game's real class registry over a small resource folder (a few of the bundled
// templates), so real component fields and nested template lookups are reached; the input
// is both a template and a scene of that folder.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/AllClasses.h"
#include "core/PersistentSingleton.h"
#include "engine/scene/World.h"
#include "tests/fuzz/FuzzPlatform.h"

namespace {
namespace fs = std::filesystem;

// The resource folder: settings and the bundled Common templates, plus the input's two files.
fs::path makeResources() {
    fs::path root = eng::fuzz::scratchFolder("fuzz-loader");
    fs::path bundled = CASEFILE_RESOURCE_DIR;
    fs::copy(bundled / "Common", root / "Common", fs::copy_options::recursive);
    fs::copy_file(bundled / "settings.json", root / "settings.json");
    fs::create_directories(root / "Fuzz");
    fs::create_directories(root / "Scenes");
    return root;
}

void writeFile(const fs::path& p, const std::uint8_t* data, std::size_t size) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = [] {
        eng::fuzz::silenceLog();
        registerAllClasses();
        return makeResources();
    }();
    static eng::fuzz::FuzzPlatform platform(root / "data");
    writeFile(root / "Fuzz" / "Input.json", data, size);
    writeFile(root / "Scenes" / "Fuzz.json", data, size);
    resetPersistentInstancesForTests();
    {
        eng::World w(root);
        w.instantiate("Fuzz/Input");
        w.loadSceneNow("Fuzz");
        w.runFrames(2);
    }
    platform.prefs.deleteAll();
    return 0;
}
