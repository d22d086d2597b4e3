// Entering chapter 1's largest room (stage 1_6, the painting room): the game scene loaded
// from its file, the stage attached, its script and the shared tables parsed, view 19 built
// with Naoya standing; one entry per repetition, 20 repetitions, next to the 16.67 ms that
// one frame may take at 60 frames a second.
#include <benchmark/benchmark.h>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"

namespace {

// The test platform (in-memory store, silent audio) without a test around it.
struct BenchGame : eng::test::GameTest {
    void TestBody() override {}
    using GameTest::makeWorld;
    using GameTest::prefs;
};

StgBase* stageOf(eng::World& w) {
    eng::ObjRef sm = w.findWithTag("SceneManager");
    return sm ? sm->getComponent<StgBase>() : nullptr;
}

void BM_EnterPaintingRoom(benchmark::State& state) {
    BenchGame game;
    game.prefs.setString("sStage1_Comp", std::string(6, '1') + std::string(22, '0'));
    game.prefs.setString("sStage1_Lock_Open", std::string(7, '1') + std::string(21, '0'));
    auto& w = game.makeWorld();
    w.loadSceneNow("PreTitle");
    w.runFrames(3);
    PPManager::instance()->setPP("sPlayingGameChapter", std::string("1"));
    PPManager::instance()->setPP("sPlayingGameStg", std::string("6"));
    for (auto _ : state) {
        w.loadSceneNow("Game");
        w.step();  // the start pass: the stage attached, its script read, view 19 built
        state.PauseTiming();
        StgBase* stage = stageOf(w);
        if (!stage || stage->iNowBg != 19 || !stage->goBg) state.SkipWithError("stage 1_6 did not start in view 19");
        w.loadSceneNow("Load");  // leave, so the next entry is a fresh load again
        w.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterPaintingRoom)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("budget_16.67ms", [](const std::vector<double>&) { return 0.01667; })  // seconds, shown in ms
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
