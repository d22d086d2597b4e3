#include "tests/support/GameTest.h"

#include <unistd.h>

#include <atomic>

#include "app/AllClasses.h"
#include "core/PersistentSingleton.h"

namespace eng::test {

namespace {

std::filesystem::path freshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("casefile-game-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

SysSeconds newYear2024() { return CivilDateTime{2024, 1, 1, 0, 0, 0}.toSys(); }

}  // namespace

GameTest::GameTest()
    : dataDir(freshDataDir()),
      native(dataDir / "shared"),
      clock(newYear2024()),
      settings(Settings::load(resourceDir() + "/settings.json", dataDir / "settings.json")),
      analytics(dataDir / "analytics.jsonl"),
      saved_(platform()) {
    registerAllClasses();
    resetPersistentInstancesForTests();
    Platform& p = platform();
    p.prefs = &prefs;
    p.audio = &audio;
    p.native = &native;
    p.network = &network;
    p.clock = &clock;
    p.zone = &zone;
    p.settings = &settings;
    p.analytics = &analytics;
    p.dataFolder = dataDir;
}

// A scene object the game looked for by path and did not find (the lookups log it as
// `no "path" below parent`): on the bundled pack that is a template short of what the code
// addresses, and a test that met it fails, whatever else it checked.
void GameTest::checkAddressedChildren() {
    if (!world_ || !onPack_) return;
    for (const std::string& line : world_->log.engine())
        if (line.find("no \"") != std::string::npos && line.find("\" below ") != std::string::npos)
            ADD_FAILURE() << "the pack lacks what the game addresses: " << line;
}

GameTest::~GameTest() {
    checkAddressedChildren();
    world_.reset();
    resetPersistentInstancesForTests();
    Log::setEcho(false);  // the application object switches the engine log on
    platform() = saved_;
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

TestWorld& GameTest::makeWorld(const std::string& root) {
    if (world_) ADD_FAILURE() << "makeWorld called twice in one test";
    world_.reset();
    world_ = std::make_unique<TestWorld>(root);
    onPack_ = root == resourceDir();
    world_->addFrameHook([this](double dt) { audio.advance(dt); });
    world_->setPauseHook([this](bool paused) { audio.setPaused(paused); });  // as the program does
    return *world_;
}

void GameTest::endWorld() {
    checkAddressedChildren();
    if (world_) world_->quit();
    world_.reset();
    resetPersistentInstancesForTests();
}

TestWorld& GameTest::world() {
    if (!world_) {
        ADD_FAILURE() << "no world: call makeWorld() first";
        makeWorld();
    }
    return *world_;
}

TestWorld& GameTest::startGame(int frames) {
    TestWorld& w = makeWorld();
    w.loadSceneNow("PreTitle");
    w.runFrames(frames);
    return w;
}

std::vector<std::string> GameTest::sceneLoads() {
    std::vector<std::string> out;
    for (auto& line : world().log.trace())
        if (line.rfind("scene ", 0) == 0) out.push_back(line);
    return out;
}

}  // namespace eng::test
