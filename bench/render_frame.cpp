// Rendering costs on the offscreen software renderer (540 x 959): one frame of a 300-widget
// scene (100 pictures, 100 placeholders, 100 outlined labels in ten panels), hit testing a
// tap in it, the real screens of the bundled pack (the game scene with a talk on screen, the
// title, the my page) and one screenshot written as a PNG file.
// Each benchmark's label gives the goal its figure is held to.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/AppManager.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/Widget.h"
#include "stage/StageRegistry.h"
#include "tests/play/PlayFixtureStage.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {
namespace fs = std::filesystem;

struct BenchScene {
    BenchScene() : world(eng::test::fixtureDir() + "/ui") {
        eng::registerUiClasses();
        if (!world.loadSceneNow("Bench300")) throw std::runtime_error("Bench300 refused");
        world.step();
    }
    eng::test::TestWorld world;
};

// Renders frames of the world as the game does; the first one fills the text and picture
// caches, as every later frame finds them.
void renderLoop(benchmark::State& state, eng::World& world, const char* goal) {
    auto canvas = eng::SdlCanvas::offscreen();
    eng::Renderer renderer(world, *canvas);
    renderer.render();
    for (auto _ : state) renderer.render();
    state.SetLabel(goal);
}

void BM_RenderFrame(benchmark::State& state) {
    BenchScene scene;
    std::size_t widgets = 0;
    for (auto& r : scene.world.allObjects(false)) widgets += r->getComponents<eng::Widget>().size();
    renderLoop(state, scene.world, "300 widgets");
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_HitTestTap(benchmark::State& state) {
    BenchScene scene;
    // A tap on the last panel's last button, the topmost of the scene.
    eng::Vec2 point{215, 400 - 9 * 85 - 40};
    eng::ObjRef hit;
    for (auto _ : state) {
        hit = eng::Input::hitTest(scene.world, point);
        benchmark::DoNotOptimize(hit);
    }
    if (!hit || hit->name() != "Btn9") state.SkipWithError("the tap missed the button");
}
BENCHMARK(BM_HitTestTap)->Unit(benchmark::kMicrosecond);

// The game as it runs on the bundled pack, with the headless services the tests use. The
// game scene plays the playthrough fixture's stage, whose first talk opens after a second.
class RealGame : public eng::test::GameTest {
public:
    RealGame() : root_(dataDir / "resources") {
        fs::copy(eng::test::resourceDir(), root_, fs::copy_options::recursive);
        fs::copy(fs::path(eng::test::fixtureDir()) / "play", root_,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        StageRegistry::add("Stg1_3", PlayFixtureStage::classInfo());
        prefs.setString("sStage1_Comp", "111" + std::string(25, '0'));
        prefs.setString("sStage1_Lock_Open", "1111" + std::string(24, '0'));
        auto& w = makeWorld(root_.string());
        w.loadSceneNow("PreTitle");
        w.runFrames(3);
    }
    void TestBody() override {}
    using GameTest::dataDir;

    // The title, reached as the game starts.
    eng::test::TestWorld& atTitle() {
        if (world().activeScene() != "Title") throw std::runtime_error("the game did not reach the title");
        return world();
    }
    // The my page, entered from the title through the relay.
    eng::test::TestWorld& atMyPage() {
        prefs.setInt("iFirstKidou", 1);
        AppManager::instance()->strLoadScene = "MyPage";
        AppManager::instance()->setMoveScene("Load");
        world().runFrames(3);
        world().runSeconds(2);  // its fade-in is over
        if (world().activeScene() != "MyPage") throw std::runtime_error("the game did not reach the my page");
        return world();
    }
    // The game scene with the stage's first talk on screen, its line typed out.
    eng::test::TestWorld& inTalk() {
        StageDriver play(world());
        if (!play.enter(1, 3) || !play.waitForTalk()) throw std::runtime_error("no talk on screen");
        world().runSeconds(2);
        if (!play.talking()) throw std::runtime_error("the talk ended by itself");
        return world();
    }

private:
    fs::path root_;
};

void BM_RenderGameTalk(benchmark::State& state) {
    RealGame game;
    renderLoop(state, game.inTalk(), "goal <= 4 ms");
}
BENCHMARK(BM_RenderGameTalk)->Unit(benchmark::kMillisecond);

void BM_RenderTitle(benchmark::State& state) {
    RealGame game;
    renderLoop(state, game.atTitle(), "goal <= 2 ms");
}
BENCHMARK(BM_RenderTitle)->Unit(benchmark::kMillisecond);

void BM_RenderMyPage(benchmark::State& state) {
    RealGame game;
    renderLoop(state, game.atMyPage(), "goal <= 2 ms");
}
BENCHMARK(BM_RenderMyPage)->Unit(benchmark::kMillisecond);

// What one --screenshot costs after its frame is drawn: reading the pixels back, encoding
// them and writing the file.
void BM_ScreenshotPng(benchmark::State& state) {
    RealGame game;
    auto canvas = eng::SdlCanvas::offscreen();
    eng::Renderer renderer(game.inTalk(), *canvas);
    renderer.render();
    fs::path file = game.dataDir / "shot.png";
    for (auto _ : state)
        if (!canvas->savePng(file.string())) state.SkipWithError("the screenshot was not written");
    state.counters["bytes"] = double(fs::file_size(file));
    state.SetLabel("goal <= 8 ms");
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
