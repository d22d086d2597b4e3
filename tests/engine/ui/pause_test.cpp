// The game paused as the window pauses it (focus lost, minimised) or a play script does: the
// game's clock stands, so routines, delayed calls, tweens and updates hold where they are,
// taps wait, and everything goes on from there at the resume.
#include <gtest/gtest.h>

#include "engine/ui/PlayScript.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

// A routine that waits a second, a delayed call a second away, and a count of its updates,
// each noting the game time it ran at.
class Timekeeper : public Component {
    ENG_COMPONENT(Timekeeper, Component)
public:
    double routineAt = -1, invokeAt = -1;
    int updates = 0;
    void update() override { ++updates; }
    void ring() { invokeAt = world().time(); }
    Routine scWait() {
        co_await seconds(1.0);
        routineAt = world().time();
    }
};
ENG_DEFINE_COMPONENT(Timekeeper)
void Timekeeper::describe(ClassBuilder<Timekeeper>& b) {
    b.method("ring", &Timekeeper::ring);
    b.routine("scWait", &Timekeeper::scWait);
}

struct Paused : ::testing::Test {
    bool registered = (registerClass<Timekeeper>(), true);
    UiWorld ui;
    TestWorld& w = ui.world;
    ObjRef root = w.createObject("Root");
    Timekeeper* keeper = w.createObject("Keeper", root)->addComponent<Timekeeper>();
    Sprite* sprite = w.createObject("Fade", root)->addComponent<Sprite>();
    TweenAlpha* fade = sprite->gameObject()->addComponent<TweenAlpha>();
    PauseRecorder* told = w.createObject("Told", root)->addComponent<PauseRecorder>();
    std::vector<bool> hooked;

    void SetUp() override {
        w.setPauseHook([this](bool p) { hooked.push_back(p); });
        w.runFrames(1);  // everything started
        fade->from = 0;
        fade->to = 1;
        fade->duration = 1;
        fade->resetToBeginning();
        keeper->startRoutine("scWait");
        keeper->invoke("ring", 1.0);
    }
};

TEST_F(Paused, NothingOfTheGameMovesWhileTheClockStandsAndAllGoesOnAtTheResume) {
    w.runSeconds(0.5);
    const double t = w.time();
    const float alpha = sprite->color.a;
    const int updates = keeper->updates;
    w.pause(true);  // as the window does when it loses the player
    w.runSeconds(10);
    EXPECT_DOUBLE_EQ(w.time(), t) << "the game's clock stands";
    EXPECT_NEAR(w.runTime(), t + 10, 1e-9) << "the run's clock goes on";
    EXPECT_EQ(w.deltaTime(), 0);
    EXPECT_FLOAT_EQ(sprite->color.a, alpha) << "the fade holds";
    EXPECT_EQ(keeper->updates, updates);
    EXPECT_EQ(keeper->routineAt, -1);
    EXPECT_EQ(keeper->invokeAt, -1);
    w.pause(false);
    w.runSeconds(0.6);
    EXPECT_NEAR(keeper->routineAt, 1.0 + 1.0 / 60, 1e-6) << "the wait ended a second of game time after it began";
    EXPECT_NEAR(keeper->invokeAt, 1.0 + 1.0 / 60, 1e-6);
    EXPECT_FLOAT_EQ(sprite->color.a, 1) << "the fade went on to its end";
    // Asked twice, told once: the window may report focus loss and minimising together.
    w.pause(true);
    w.pause(true);
    w.pause(false);
    ASSERT_EQ(told->seen.size(), 4u);
    EXPECT_EQ(hooked, (std::vector<bool>{true, false, true, false}));
}

// A tap made while paused is not lost and does not land in the stopped game: it reaches its
// button in the first frame after the resume.
TEST_F(Paused, TapsWaitForTheResume) {
    ClickCounter& button = ui.button("Button", root, {0, 0, 0}, {100, 100}, 1);
    w.pause(true);
    ui.input.pressVirtual({0, 0});
    w.runSeconds(1);
    EXPECT_EQ(button.clicks, 0);
    w.pause(false);
    w.step();
    EXPECT_EQ(button.clicks, 1);
}

// A play script counts the run's clock: its resume comes while the game's clock stands, and
// the game is as far behind the run as it was paused.
TEST_F(Paused, APlayScriptPausesAndResumesOnTheRunsClock) {
    std::string error;
    auto script = PlayScript::parse("at 0.5 pause\nat 10.5 resume\n", error);
    ASSERT_TRUE(script) << error;
    w.setInputHook([&] { script->poll(w, ui.input); ui.input.deliver(); });
    w.runSeconds(10.4);
    EXPECT_TRUE(w.paused());
    EXPECT_EQ(keeper->routineAt, -1);
    w.runSeconds(1.1);
    EXPECT_TRUE(script->finished());
    EXPECT_FALSE(w.paused());
    EXPECT_NEAR(w.runTime() - w.time(), 10.0, 1.0 / 60 + 1e-9) << "the game stood for the ten seconds";
    EXPECT_NEAR(keeper->routineAt, 1.0 + 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace eng::test
