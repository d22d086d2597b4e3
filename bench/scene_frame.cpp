// The scene core's costs: one frame with 2,000 objects and 200 running routines, and
// instantiating a 200-object template from the cache.
#include <benchmark/benchmark.h>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/World.h"
#include "engine/scene/Log.h"

namespace {

// Load for both benchmarks: update() gives the scene core one cheap call per object, and scLoop
// gives it a waiting routine. The class is described by name so that the world can find the
// routine from a string.
class BenchNode : public eng::Component {
    ENG_COMPONENT(BenchNode, eng::Component)
public:
    int value = 0;
    eng::ObjRef peer;
    void update() override { ++value; }
    // Has no exit on purpose: a routine that returned would leave the running count, and the later
    // timed steps would carry less than the load in the benchmark's name.
    eng::Routine scLoop() {
        for (;;) {
            co_await eng::seconds(0.05);
            ++value;
        }
    }
};
ENG_DEFINE_COMPONENT(BenchNode)
void BenchNode::describe(eng::ClassBuilder<BenchNode>& b) {
    b.field("value", &BenchNode::value);
    b.field("peer", &BenchNode::peer);
    b.routine("scLoop", &BenchNode::scLoop);
}

void FrameWith2000ObjectsAnd200Routines(benchmark::State& state) {
    eng::World w(CASEFILE_TEST_FIXTURES);
    int made = 0;
    auto add = [&](eng::ObjRef o) {
        auto* n = o->addComponent<BenchNode>();
        if (made++ % 10 == 0) n->startRoutine("scLoop");  // every tenth object: 200 routines
    };
    // 100 parents with 19 children each make 100 * 20 = 2,000 objects.
    for (int i = 0; i < 100; ++i) {
        auto parent = w.createObject("p" + std::to_string(i));
        add(parent);
        for (int j = 0; j < 19; ++j) add(w.createObject("c" + std::to_string(j), parent));
    }
    // One step before the clock starts, so that work done only on a first frame stays out of the
    // figure.
    w.step();
    for (auto _ : state) w.step();
    // Reported after the loop, so the output shows the load that was measured.
    state.counters["objects"] = static_cast<double>(w.allObjects().size());
    state.counters["routines"] = static_cast<double>(w.runningRoutineCount());
    state.SetLabel("goal <= 10 us");
}
BENCHMARK(FrameWith2000ObjectsAnd200Routines)->Unit(benchmark::kMicrosecond);

void Instantiate200ObjectTemplate(benchmark::State& state) {
    eng::registerClass<BenchNode>();
    eng::World w(CASEFILE_TEST_FIXTURES);
    w.destroy(w.instantiate("bench/Big"));  // parse once: later copies come from the cache
    w.step();
    for (auto _ : state) {
        auto o = w.instantiate("bench/Big");
        benchmark::DoNotOptimize(o);
        // Destruction and its step run with the clock stopped: only instantiate() is timed, and
        // copies do not pile up between iterations.
        state.PauseTiming();
        w.destroy(o);
        w.step();
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate200ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
