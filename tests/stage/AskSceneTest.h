#pragma once
// Fixture of the question, pop-up and card tests: the game scene with the bundled pop-up,
// help, hint and card templates, placeholder clips of the sounds these steps play, a probe
// stage under any stage name, and input for taps.
#include <memory>
#include <string>

#include "engine/ui/Input.h"
#include "tests/stage/AskProbeStage.h"
#include "tests/stage/StageSceneTest.h"

class AskSceneTest : public StageSceneTest {
protected:
    AskSceneTest();
    // Enters (chapter, stage) with the probe stage; the input blocker is lifted and the log
    // starts afresh.
    AskProbeStage& enter(int chapter, int stage);
    AskProbeStage& probe();
    // Taps the object through the input system and runs one frame.
    void tap(const eng::ObjRef& obj);
    void tap(const std::string& path);
    bool shown(const std::string& path);
    bool played(const std::string& sound);  // since the last enter
    std::string analyticsText() const;

};
