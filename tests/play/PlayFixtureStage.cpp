/*
 * Sets up view 1, opens a talk from a delayed routine, then lets the end-of-talk hook choose what
 * follows.
 */
#include "tests/play/PlayFixtureStage.h"

ENG_DEFINE_COMPONENT(PlayFixtureStage)

void PlayFixtureStage::describe(eng::ClassBuilder<PlayFixtureStage>& b) {
    // StartStg starts the routine by this same string.
    b.routine("scFirstAction", &PlayFixtureStage::scFirstAction);
}

void PlayFixtureStage::StartStg() {
    iNowBg = 1;
    setObjBg();
    startRoutine("scFirstAction");
}

eng::Routine PlayFixtureStage::scFirstAction() {
    co_await eng::seconds(1);
    ctrlTalk(1, 0, true, true);
}

void PlayFixtureStage::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    // An argument of "1" starts only the fade; "2" starts the exit too, without waiting for it.
    if (strArrArg[0] == "2") startRoutine(scGoToResult(1, 4), "scGoToResult");
}
