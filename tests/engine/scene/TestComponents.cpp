/*
 * Supplies components whose methods and routines leave labelled lines in one shared journal, so
 * that a test can see what ran and in which order. Each describe() binds text names to members,
 * which lets the engine reach them by name. DerivedRecorder redefines two of Recorder's routines
 * with different wording, so the journal tells which version ran. Registration happens during
 * static initialisation, before main.
 */
#include "tests/engine/scene/TestComponents.h"

namespace eng::test {

std::vector<std::string>& journal() {
    // Built on first use and shared by all recorders. Lines stay until someone clears them, so a
    // test has to start from an empty journal.
    static std::vector<std::string> j;
    return j;
}

ENG_DEFINE_COMPONENT(Recorder)
void Recorder::describe(ClassBuilder<Recorder>& b) {
    b.field("label", &Recorder::label);
    b.field("other", &Recorder::other);
    b.method("ping", &Recorder::ping);
    b.method("take", &Recorder::take);
    b.method("onlyWithArg", &Recorder::onlyWithArg);
    b.method("destroySelf", &Recorder::destroySelf);
    b.routine("scSteps", &Recorder::scSteps);
    b.routine("scHello", &Recorder::scHello);
    b.routine("scWithText", &Recorder::scWithText);
    b.routine("scWithThree", &Recorder::scWithThree);
    b.routine("scWithFlag", &Recorder::scWithFlag);
}

Routine Recorder::scSteps() {
    journal().push_back(label + ".step1");
    // With the label "a", a.step1 is written before any wait, a.step2 after half a second and
    // a.step3 one frame later.
    co_await seconds(0.5);
    journal().push_back(label + ".step2");
    co_await nextFrame();
    journal().push_back(label + ".step3");
}

Routine Recorder::scHello() {
    journal().push_back(label + ".base-hello");
    // With no wait in the body, this statement is what makes the function a coroutine.
    co_return;
}

// The text is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could outlive the caller's string.
Routine Recorder::scWithText(std::string s) {
    co_await nextFrame();
    journal().push_back(label + ".text " + s);
}

ENG_DEFINE_COMPONENT(DerivedRecorder)
Routine Recorder::scWithThree(int n, float f, std::string s) {
    // std::to_string writes a float with six decimals, so 1.5 appears as 1.500000 in the expected
    // line.
    journal().push_back(label + ".three " + std::to_string(n) + " " + std::to_string(f) + " " + s);
    co_return;
}

Routine Recorder::scWithFlag(bool b, int n) {
    journal().push_back(label + ".base-flag " + (b ? "on " : "off ") + std::to_string(n));
    co_return;
}

void DerivedRecorder::describe(ClassBuilder<DerivedRecorder>& b) {
    b.routine("scHello", &DerivedRecorder::scHello);
    b.routine("scWithFlag", &DerivedRecorder::scWithFlag);
}

Routine DerivedRecorder::scWithFlag(bool b, int n) {
    journal().push_back(label + ".derived-flag " + (b ? "on " : "off ") + std::to_string(n));
    co_return;
}

Routine DerivedRecorder::scHello() {
    journal().push_back(label + ".derived-hello");
    co_return;
}

ENG_DEFINE_COMPONENT(Holder)
void Holder::describe(ClassBuilder<Holder>& b) {
    b.field("target", &Holder::target);
    b.field("recorder", &Holder::recorder);
    b.field("list", &Holder::list);
    b.field("number", &Holder::number);
    b.field("ratio", &Holder::ratio);
    b.field("text", &Holder::text);
    b.field("tint", &Holder::tint);
    b.field("same", &Holder::same);
}

void registerTestComponents() {
    registerClass<Recorder>();
    registerClass<DerivedRecorder>();
    registerClass<Holder>();
}

namespace {
// The comma expression runs the registration for its effect and then yields true to initialise the
// constant.
const bool registered = (registerTestComponents(), true);
}

}  // namespace eng::test
