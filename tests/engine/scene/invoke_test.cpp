/*
 * Tests calls that a component arms by name to run after a delay. The test component notes the
 * method and the frame of a call, so the expected lists fix both order and timing. A frame is 1/60
 * s, so 0.05 s falls due in frame 3 and 0.1 s in frame 6.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/TestComponents.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

class Ticker : public Component {
    ENG_COMPONENT(Ticker, Component)
public:
    std::vector<std::string> calls;
    void tick() { calls.push_back("tick@" + std::to_string(World::current().frameCount())); }
    void tock() { calls.push_back("tock@" + std::to_string(World::current().frameCount())); }
    void rearm() {
        calls.push_back("rearm@" + std::to_string(World::current().frameCount()));
        // The entry is added before the size is read, so the calls at sizes 1 and 2 arm another
        // and the third ends the chain.
        if (calls.size() < 3) invoke("rearm", 0.05);
    }
    void withArg(const Args&) { calls.push_back("withArg"); }
};
ENG_DEFINE_COMPONENT(Ticker)
void Ticker::describe(ClassBuilder<Ticker>& b) {
    b.method("tick", &Ticker::tick);
    b.method("tock", &Ticker::tock);
    b.method("rearm", &Ticker::rearm);
    b.method("withArg", &Ticker::withArg);
}

struct DelayedCalls : ::testing::Test {
    TestWorld w;
    Ticker* make() { return w.createObject("t")->addComponent<Ticker>(); }
};

TEST_F(DelayedCalls, FireWhileHiddenAndNeverAfterTheComponentIsGone) {
    auto* t = make();
    t->invoke("tick", 0.1);
    // Hiding the object before the due time must not drop the call; it still runs in frame 6.
    t->object().setActive(false);
    w.runFrames(6);
    EXPECT_EQ(t->calls, (std::vector<std::string>{"tick@6"}));

    auto other = w.createObject("u");
    auto* u = other->addComponent<Ticker>();
    u->invoke("tick", 0.1);
    w.destroy(other);
    w.runFrames(10);
    // The memory is gone too; the only evidence is that nothing crashed and no call ran.
    EXPECT_FALSE(other);
}

TEST_F(DelayedCalls, OrderedByDueTimeThenByArming) {
    auto* t = make();
    t->invoke("tock", 0.1);
    t->invoke("tick", 0.05);
    t->invoke("tick", 0.1);
    w.runFrames(6);
    // The 0.05 s call comes first though it was armed second; the two due in frame 6 keep their
    // arming order, tock before tick.
    EXPECT_EQ(t->calls, (std::vector<std::string>{"tick@3", "tock@6", "tick@6"}));
}

TEST_F(DelayedCalls, RepeatingCancelAndIsInvoking) {
    auto* t = make();
    t->invokeRepeating("tick", 0.0, 1.0 / 60.0 * 2);
    w.runFrames(5);
    EXPECT_EQ(t->calls.size(), 3u);  // frames 1, 2 and 4: the first call at once, then every two frames
    EXPECT_TRUE(t->isInvoking("tick"));
    t->cancelInvoke("tick");
    EXPECT_FALSE(t->isInvoking("tick"));
    // Without the cancel, these frames would bring further calls, the next one due at 6/60 s.
    w.runFrames(5);
    EXPECT_EQ(t->calls.size(), 3u);
}

TEST_F(DelayedCalls, SelfRearmingCallsAndSeveralPendingOfOneName) {
    auto* t = make();
    t->invoke("rearm", 0.05);
    w.runFrames(20);
    EXPECT_EQ(t->calls, (std::vector<std::string>{"rearm@3", "rearm@6", "rearm@9"}));
    t->calls.clear();
    t->invoke("tick", 0.05);
    // A second call of the same name is added to the first and does not replace it, so both run.
    t->invoke("tick", 0.05);
    w.runFrames(3);
    EXPECT_EQ(t->calls.size(), 2u);
}

TEST_F(DelayedCalls, ANameWhoseOnlyMemberTakesAnArgumentDoesNothing) {
    auto* t = make();
    t->invoke("withArg", 0);
    t->invoke("nothing", 0);
    w.runFrames(2);
    EXPECT_TRUE(t->calls.empty());
    // One log line for each refused call: the method that wants an argument and the name that is
    // not registered.
    EXPECT_EQ(w.log.engineCount("Invoke"), 2u);
}

}  // namespace
}  // namespace eng::test
