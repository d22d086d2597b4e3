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

GameTest::~GameTest() {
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
    world_->addFrameHook([this](double dt) { audio.advance(dt); });
    world_->setPauseHook([this](bool paused) { audio.setPaused(paused); });  // as the program does
    return *world_;
}

void GameTest::endWorld() {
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
