/*
 * Checks that a run of the world is repeatable: the same seed must give the same trace log, line
 * for line. A component draws random numbers in its update to create or destroy objects, start
 * routines or arm delayed calls. The trace lines carry the frame number, so a shift in timing
 * shows up as well as a change of order. Each run gets a new TestWorld.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/TestComponents.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

// A little of everything, with random numbers deciding what happens.
class Chaos : public Component {
    ENG_COMPONENT(Chaos, Component)
public:
    void update() override {
        auto& w = World::current();
        int roll = w.random().range(0, 10);
        if (roll < 3) {
            auto o = w.createObject("n" + std::to_string(w.random().range(0, 5)));
            o->addComponent<Recorder>()->label = o->name();
            Log::trace("made " + o->name() + " @" + std::to_string(w.frameCount()));
        } else if (roll < 5) {
            if (auto o = w.find("n" + std::to_string(w.random().range(0, 5)))) {
                // Logged before the destroy, because the handle is empty as soon as destroy
                // returns.
                Log::trace("destroy " + o->name() + " @" + std::to_string(w.frameCount()));
                w.destroy(o);
            }
        } else if (roll < 7) {
            startRoutine("scWork", Arg(w.random().range(1, 20)));
        } else {
            invoke("note", w.random().range(0.0f, 0.2f));
        }
    }
    Routine scWork(int frames) {
        for (int i = 0; i < frames; ++i) co_await nextFrame();
        Log::trace("work " + std::to_string(frames) + " @" + std::to_string(World::current().frameCount()));
    }
    void note() { Log::trace("note @" + std::to_string(World::current().frameCount())); }
};
ENG_DEFINE_COMPONENT(Chaos)
void Chaos::describe(ClassBuilder<Chaos>& b) {
    b.routine("scWork", &Chaos::scWork);
    b.method("note", &Chaos::note);
}

std::vector<std::string> runOnce(std::uint32_t seed) {
    TestWorld w;
    w.random().seed(seed);
    w.createObject("chaos")->addComponent<Chaos>();
    w.runFrames(600);
    return w.log.trace();
}

TEST(Determinism, TheSameRunTwiceGivesTheSameLogFrameForFrame) {
    auto a = runOnce(42);
    auto b = runOnce(42);
    // Two empty logs would also be equal, so the length is checked first; the run with seed 7 then
    // shows that the trace follows the seed.
    EXPECT_GT(a.size(), 100u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, runOnce(7));
}

}  // namespace
}  // namespace eng::test
