#pragma once
// Fixture of the gauge and effect tests: the game scene with the bundled panels, effects and
// scenes, a stage of GaugeProbeStage entered with a script written by the test, and taps on
// the talk window as a player makes them.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Input.h"
#include "tests/stage/GaugeProbeStage.h"
#include "tests/stage/StageSceneTest.h"

class EffectSceneTest : public StageSceneTest {
protected:
    EffectSceneTest();
    ~EffectSceneTest() override;

    // Writes the script (a title row is put first), registers the probe under the stage's
    // name, enters the game scene and clears the log. `view` is built by the start hook.
    GaugeProbeStage& enter(int chapter, int stage, const std::string& talkRows, int view = 0);
    GaugeProbeStage& probe();

    // Runs frames until the condition holds; false after `seconds` without it.
    bool runUntil(const std::function<bool()>& done, double seconds = 10);
    // Opens the talk and taps it until its end row has been handled.
    void playTalk(int talk);
    // Copies of the template `name` directly under the holder.
    static int copiesUnder(const eng::ObjRef& holder, const std::string& name);

};
