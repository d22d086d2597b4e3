/*
 * Binds the probe's countdown and tick to the names the tests start them by, and starts the result
 * route when the exit talk ends.
 */
#include "tests/stage/LeavingProbeStage.h"

ENG_DEFINE_COMPONENT(LeavingProbeStage)

void LeavingProbeStage::describe(eng::ClassBuilder<LeavingProbeStage>& b) {
    b.routine("scCountDown", &LeavingProbeStage::scCountDown);
    b.method("tick", &LeavingProbeStage::tick);
}

void LeavingProbeStage::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    // Compared as text: with exitTalk at 2, an argument of "2" matches and "02" does not.
    if (strArrArg[0] == std::to_string(exitTalk)) startRoutineWith("scGoToResult", 2, 28);
}

eng::Routine LeavingProbeStage::scCountDown() {
    for (;;) {
        co_await eng::seconds(0.1);
        ++countdownSteps;
    }
}
