/*
 * Tests routines, the coroutines that components run across frames. Starting one runs it up to its
 * first wait inside the call; the world resumes it in later steps once the wait is over. Routines
 * are started by registered name, with arguments checked against the parameters, or directly from
 * a Routine object. Their entries in the journal or in a component's own list show when each step
 * ran. The count of running routines shows that ended or stopped ones are dropped.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/TestComponents.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

class Routines : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    Recorder* make(const std::string& label, ObjRef parent = {}) {
        auto o = w.createObject(label, parent);
        auto* r = o->addComponent<Recorder>();
        r->label = label;
        return r;
    }
    TestWorld w;
};

TEST_F(Routines, FirstStepRunsInsideTheStartersCall) {
    auto* r = make("a");
    r->startRoutine("scSteps");
    journal().push_back("after-start");
    // The first step is recorded before after-start, so the call does not return until the routine
    // has reached its first wait.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake", "r.enable", "a.step1", "after-start"}));
}

TEST_F(Routines, LaterStepsRunAfterTheirWaitsInStartOrder) {
    auto* a = make("a");
    auto* b = make("b");
    // Started in the opposite order to creation, so the expected b before a can come only from the
    // order of starting.
    b->startRoutine("scSteps");
    a->startRoutine("scSteps");
    journal().clear();
    // 0.5 s at 1/60 s is frame 30; the step after that waits one more frame.
    for (int f = 1; f <= 29; ++f) w.step();
    // Start and update entries fill the journal too, so only those containing "step" are looked
    // at; none may appear in the first 29 frames.
    for (auto& e : journal()) EXPECT_EQ(e.find("step"), std::string::npos) << e;
    journal().clear();
    w.step();
    std::vector<std::string> steps;
    for (auto& e : journal())
        if (e.find("step") != std::string::npos) steps.push_back(e);
    EXPECT_EQ(steps, (std::vector<std::string>{"b.step2", "a.step2"}));
    journal().clear();
    w.step();
    steps.clear();
    for (auto& e : journal())
        if (e.find("step") != std::string::npos) steps.push_back(e);
    EXPECT_EQ(steps, (std::vector<std::string>{"b.step3", "a.step3"}));
    // A routine leaves the count in the same frame in which its last step runs.
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(Routines, DerivedRoutineReplacesTheBaseOneByName) {
    auto o = w.createObject("d");
    auto* d = o->addComponent<DerivedRecorder>();
    d->label = "d";
    auto* plain = make("p");
    // Started from base-class code: the lookup goes to the actual class first.
    static_cast<Recorder*>(d)->startRoutine("scHello");
    plain->startRoutine("scHello");
    EXPECT_NE(std::find(journal().begin(), journal().end(), "d.derived-hello"), journal().end());
    // The derived routine replaces the base one, so the base version must not run as well.
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "d.base-hello"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "p.base-hello"), journal().end());
}

TEST_F(Routines, UnknownNameWritesOneLogLineAndDoesNothing) {
    auto* r = make("a");
    auto h = r->startRoutine("scNoSuchThing");
    EXPECT_FALSE(h);
    EXPECT_EQ(w.log.engineCount("scNoSuchThing"), 1u);
}

TEST_F(Routines, RoutineTakesItsArgumentByValue) {
    auto* r = make("a");
    // The string passed here is a temporary that is gone when the routine resumes. The parameter
    // is taken by value, so the coroutine keeps its own copy; a reference would dangle.
    r->startRoutine("scWithText", Arg(std::string("hello")));
    w.step();
    EXPECT_EQ(journal().back(), "a.text hello");
}

TEST_F(Routines, SeveralArgumentsByNameArriveInTheirKinds) {
    auto* r = make("a");
    EXPECT_TRUE(r->startRoutineWith("scWithThree", 7, 0.25f, std::string("b-side")));
    EXPECT_EQ(journal().back(), "a.three 7 0.250000 b-side");
    // The packed form a button or a table would carry reaches it the same way.
    EXPECT_TRUE(r->startRoutine("scWithThree", Arg(Args{"-3", "1.5", ""})));
    // The strings are converted to the kinds of the parameters: "-3" becomes the int -3 and "1.5"
    // a float, printed with six decimals.
    EXPECT_EQ(journal().back(), "a.three -3 1.500000 ");
}

TEST_F(Routines, ADerivedRoutineOfSeveralArgumentsReplacesTheBaseOne) {
    auto o = w.createObject("d");
    auto* d = o->addComponent<DerivedRecorder>();
    d->label = "d";
    // The call goes through a base-class pointer, yet the routine of the actual class is chosen,
    // also when arguments are packed.
    static_cast<Recorder*>(d)->startRoutineWith("scWithFlag", true, 2);
    EXPECT_EQ(journal().back(), "d.derived-flag on 2");
    make("p")->startRoutineWith("scWithFlag", false, 3);
    EXPECT_EQ(journal().back(), "p.base-flag off 3");
}

TEST_F(Routines, AnArgumentOfAnotherKindIsRefusedWithBothKindsNamed) {
    auto* r = make("a");
    // Each case gives the argument, the routine's name and a part of the expected log line.
    // Arguments are numbered from 1 in these messages.
    struct Case {
        const char* what;
        Arg arg;
        const char* name;
        const char* line;
    } cases[] = {
        {"an int for a string", Arg(5), "scWithText", "takes a string, was given an int"},
        {"a string for several", Arg(std::string("7")), "scWithThree", "takes a string array, was given a string"},
        {"a word for an int", Arg(Args{"seven", "1", "x"}), "scWithThree", "argument 1 \"seven\" is not an int"},
        {"a word for a float", Arg(Args{"7", "half", "x"}), "scWithThree", "argument 2 \"half\" is not a float"},
        {"too few", Arg(Args{"7", "1"}), "scWithThree", "takes 3 arguments, was given 2"},
        {"a word for a bool", Arg(Args{"maybe", "1"}), "scWithFlag", "argument 1 \"maybe\" is not a bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal().clear();
        w.log.clear();
        EXPECT_FALSE(r->startRoutine(c.name, c.arg));
        // The arguments are checked before the routine begins, so not even its first step may
        // leave an entry.
        EXPECT_TRUE(journal().empty());
        EXPECT_TRUE(w.log.engineHas(c.line));
        // A wrong argument must not be reported as an unknown name, which would send the reader
        // looking for the wrong mistake.
        EXPECT_FALSE(w.log.engineHas("not found"));
    }
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(Routines, EndsWhenItsObjectIsDestroyedOrDeactivated) {
    auto* a = make("a");
    auto* b = make("b");
    a->startRoutine("scSteps");
    b->startRoutine("scSteps");
    w.destroy(a->gameObject());
    b->object().setActive(false);
    // Removes the first steps, which ran when the routines were started; any step found after this
    // is one that should have been stopped.
    journal().clear();
    w.runSeconds(1.0);
    for (auto& e : journal()) EXPECT_EQ(e.find("step"), std::string::npos) << e;
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(Routines, DeactivatingAParentStopsTheChildsRoutines) {
    auto parent = w.createObject("parent");
    auto* child = make("c", parent);
    child->startRoutine("scSteps");
    parent->setActive(false);
    // Checked without a step in between: hiding the parent stops the child's routines inside the
    // call.
    EXPECT_EQ(w.runningRoutineCount(), 0u);
    // Starting on an inactive object does nothing and says so.
    EXPECT_FALSE(child->startRoutine("scSteps"));
    EXPECT_TRUE(w.log.engineHas("inactive"));
}

// Its routines are passed to startRoutine as Routine objects, so describe has no names to
// register. The entries in seen carry the frame number, which lets a test check how long each wait
// lasted.
class Waiter : public Component {
    ENG_COMPONENT(Waiter, Component)
public:
    bool flag = false;
    std::vector<std::string> seen;
    Routine inner() {
        co_await seconds(0.1);
        seen.push_back("inner-done@" + std::to_string(World::current().frameCount()));
    }
    Routine outer() {
        // Starts the inner routine, which runs to its own wait at once, and then waits on the
        // handle that startRoutine returns.
        co_await waitFor(startRoutine(inner(), "inner"));
        seen.push_back("outer-after-inner@" + std::to_string(World::current().frameCount()));
        // The condition reads the flag through this each time it is tested, so a test can set the
        // flag between two steps.
        co_await until([this] { return flag; });
        seen.push_back("flag@" + std::to_string(World::current().frameCount()));
        // A wait of zero seconds still gives up the current frame: the flag is seen in frame 8 and
        // the next entry comes in frame 9.
        co_await seconds(0);
        seen.push_back("zero@" + std::to_string(World::current().frameCount()));
    }
    Routine stopsItself() {
        seen.push_back("before");
        // The routine is in the middle of its own step here. The call returns and the step goes on
        // to the next wait, from which it is not resumed.
        stopAllRoutines();
        co_await nextFrame();
        seen.push_back("never");
    }
};
ENG_DEFINE_COMPONENT(Waiter)
void Waiter::describe(ClassBuilder<Waiter>&) {}

TEST_F(Routines, WaitsForAnotherRoutineAConditionAndZeroSeconds) {
    auto o = w.createObject("w");
    auto* c = o->addComponent<Waiter>();
    c->startRoutine(c->outer(), "outer");
    w.runFrames(6);   // inner ends at frame 6 (0.1 s)
    w.step();         // the outer sees it one frame later
    // Set between frames 7 and 8, so frame 8 is the first in which the condition can hold.
    c->flag = true;
    w.step();
    w.step();
    EXPECT_EQ(c->seen, (std::vector<std::string>{"inner-done@6", "outer-after-inner@7", "flag@8", "zero@9"}));
}

TEST_F(Routines, StoppingItselfInsideItsOwnStepIsSafe) {
    auto o = w.createObject("w");
    auto* c = o->addComponent<Waiter>();
    c->startRoutine(c->stopsItself(), "self");
    // Three frames are more than the one-frame wait needs, so a routine that was not really
    // stopped would have added its last entry.
    w.runFrames(3);
    EXPECT_EQ(c->seen, (std::vector<std::string>{"before"}));
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(Routines, StopByNameLeavesOthersRunning) {
    auto* a = make("a");
    a->startRoutine("scSteps");
    a->startRoutine("scWithText", Arg(std::string("x")));
    a->stopRoutine("scSteps");
    // Stopping by name takes effect at once and ends just the matching routine; the one with the
    // text is still waiting.
    EXPECT_EQ(w.runningRoutineCount(), 1u);
    w.step();
    EXPECT_EQ(journal().back(), "a.text x");
}

}  // namespace
}  // namespace eng::test
