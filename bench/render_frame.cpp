// One rendered frame of a 300-widget scene (100 pictures, 100 placeholders, 100 outlined
// labels in ten panels) on the offscreen software renderer, and hit testing a tap in it.
#include <benchmark/benchmark.h>

#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/Widget.h"
#include "tests/support/TestWorld.h"

namespace {

struct BenchScene {
    BenchScene() : world(eng::test::fixtureDir() + "/ui") {
        eng::registerUiClasses();
        if (!world.loadSceneNow("Bench300")) throw std::runtime_error("Bench300 refused");
        world.step();
    }
    eng::test::TestWorld world;
};

void BM_RenderFrame(benchmark::State& state) {
    BenchScene scene;
    auto canvas = eng::SdlCanvas::offscreen();
    eng::Renderer renderer(scene.world, *canvas);
    renderer.render();  // fills the text and picture caches, as every later frame finds them
    std::size_t widgets = 0;
    for (auto& r : scene.world.allObjects(false))
        widgets += r->getComponents<eng::Widget>().size();
    for (auto _ : state) renderer.render();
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

}  // namespace

BENCHMARK_MAIN();
