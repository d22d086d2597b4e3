/*
 * Checks play scripts from text to effect. Parsing yields either a list of steps or an error that
 * starts with the line number. The PlayRun fixture then plays parsed steps in a small world:
 * script() parses the text and installs an input hook, the test points running at its own copy,
 * and stepping the world polls that script before the input is delivered. Nothing plays until
 * running is set, and the copy must outlive the frames that poll it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/PlayScript.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

TEST(PlayScriptParse, RefusesBadLinesNamingTheLine) {
    const struct { const char* text; const char* error; } cases[] = {
        {"at soon tap Root/A", "line 1: bad time \"soon\""},
        {"at -1 tap Root/A", "line 1: bad time"},
        {"tap Root/A", "line 1: unknown step \"tap\""},
        {"at 1 tap", "line 1: expected: at <seconds> tap"},
        {"\n# note\nat 1 tap Root/A B C", "line 3: a tap takes one object path or two numbers"},
        {"wait-label Root/L \"open", "line 1: a quote is not closed"},
        {"wait-label Root/L \"x\" never", "line 1: bad timeout"},
        {"wait-label Root/L \"x\"", "line 1: expected: wait-label"},
        {"at later pause", "line 1: bad time \"later\""},
        {"at 1 sleep", "line 1: expected: at <seconds> tap"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlayScript::parse(c.text, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so each case gives just
        // the beginning of the message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(PlayScriptParse, ReadsTapsByPathOrPointAndQuotedTexts) {
    std::string error;
    auto s = PlayScript::parse("# start\r\nat 1.5 tap \"Root/Save Button\"\r\n\r\nat 2 tap 270 480\n"
                               "wait-label Root/Lbl \"say \\\"hi\\\"\\n次へ\" 10\n",
                               error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->steps().size(), 3u);
    auto& a = s->steps()[0];
    EXPECT_EQ(a.kind, PlayStep::Kind::TapObject);
    EXPECT_EQ(a.path, "Root/Save Button");
    EXPECT_DOUBLE_EQ(a.at, 1.5);
    auto& b = s->steps()[1];
    EXPECT_EQ(b.kind, PlayStep::Kind::TapPoint);
    EXPECT_EQ(b.point, (Vec2{270, 480}));
    auto& c = s->steps()[2];
    EXPECT_EQ(c.kind, PlayStep::Kind::WaitLabel);
    EXPECT_EQ(c.text, "say \"hi\"\n次へ");
    EXPECT_DOUBLE_EQ(c.timeout, 10);
    EXPECT_EQ(c.line, 5);
}

struct PlayRun : ::testing::Test {
    UiWorld ui;
    TestWorld& w = ui.world;
    ObjRef root = w.createObject("Root");
    Label* label = w.createObject("Lbl", root)->addComponent<Label>();

    // Parses the text and returns the script by value. A parse error is recorded as a test failure
    // and gives an empty script, so the caller carries on.
    PlayScript script(const std::string& text) {
        std::string error;
        auto s = PlayScript::parse(text, error);
        EXPECT_TRUE(s) << error;
        // The hook reads running anew each frame, so scripts can be swapped without reinstalling
        // it. Polling comes before delivery so that a tap reaches its handler in the same frame.
        w.setInputHook([this] {
            if (running) running->poll(w, ui.input);
            ui.input.deliver();
        });
        return s ? *s : PlayScript{};
    }
    // Not owned: it points at a script local to the test, and null means no script is played.
    PlayScript* running = nullptr;
};

TEST_F(PlayRun, TapRunsTheHandlerInTheFrameThatReachesItsTime) {
    auto& button = ui.button("Button", root, {0, -100, 0}, {100, 50}, 1);
    auto s = script("at 0.5 tap Root/Button\nat 0.75 tap 270 579.5\n");
    running = &s;
    // At 1/60 s a frame, 29 frames end at about 0.483 s, just short of 0.5; the next step reaches
    // it.
    w.runFrames(29);
    EXPECT_EQ(button.clicks, 0);
    w.step();
    EXPECT_EQ(button.clicks, 1);
    EXPECT_NEAR(button.lastTime, 0.5, 1e-9);
    w.runSeconds(0.25);
    EXPECT_EQ(button.clicks, 2) << "the screen point below the centre is the button";
    EXPECT_NEAR(button.lastTime, 0.75, 1e-9);
    EXPECT_TRUE(s.finished());
    EXPECT_FALSE(s.failed());
}

TEST_F(PlayRun, WaitLabelHoldsLaterStepsUntilTheTextShows) {
    auto& button = ui.button("Button", root, {}, {100, 50}, 1);
    // The tap is due from the first frame, but steps run in order, so the wait holds it back.
    auto s = script("wait-label Root/Lbl \"go\" 5\nat 0 tap Root/Button\n");
    running = &s;
    w.runSeconds(1);
    EXPECT_EQ(button.clicks, 0);
    label->text = "go";
    // One frame is enough for both steps: the poll that sees the text goes straight on to the
    // overdue tap.
    w.runFrames(1);
    EXPECT_EQ(button.clicks, 1) << "a tap whose time has passed runs once reached";
    EXPECT_TRUE(s.finished());
}

// Pause and resume reach every component at their time on the run's clock, as the window
// delivers them; the game's clock stands in between.
TEST_F(PlayRun, PauseAndResumeReachTheComponentsAtTheirTime) {
    auto* watcher = w.createObject("Watcher")->addComponent<PauseRecorder>();
    auto s = script("at 0.5 pause\nat 1 resume\n");
    running = &s;
    w.runSeconds(1.1);
    ASSERT_EQ(watcher->seen.size(), 2u);
    EXPECT_TRUE(watcher->seen[0].first);
    EXPECT_NEAR(watcher->seen[0].second, 0.5 - 1.0 / 60, 1e-9) << "the pausing frame's step does not count";
    EXPECT_FALSE(watcher->seen[1].first);
    EXPECT_NEAR(watcher->seen[1].second, 0.5 - 1.0 / 60, 1e-9) << "no game time passed while paused";
    EXPECT_TRUE(s.finished());
}

TEST_F(PlayRun, FailuresStopTheScriptAndSayWhy) {
    const struct { const char* text; const char* failure; } cases[] = {
        {"wait-label Root/Lbl \"never\" 0.5", "line 1: label Root/Lbl did not show \"never\" within 0.5"},
        {"\nat 0 tap Root/Nothing", "line 2: no object Root/Nothing"},
        {"at 0 tap Root/Lbl", "line 1: Root/Lbl has no collider"},
    };
    for (auto& c : cases) {
        auto s = script(c.text);
        running = &s;
        w.runSeconds(1);
        EXPECT_TRUE(s.failed()) << c.text;
        // A failed script also counts as finished, so a caller waiting for the end does not wait
        // forever.
        EXPECT_TRUE(s.finished());
        EXPECT_EQ(s.failure().rfind(c.failure, 0), 0u) << s.failure();
        // Cleared before s goes out of scope, or the hook would be left with a dangling pointer.
        running = nullptr;
    }
}

}  // namespace
}  // namespace eng::test
