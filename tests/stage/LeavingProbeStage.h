#pragma once
// A stage class for the tests of leaving a stage, written as a chapter stage is: its start
// hook switches the gauge on, its end-of-talk hook starts "scAutoFadeMoveTalk" and leaves by
// the result route at the end of its exit talk, and it runs a countdown routine and a
// delayed call of its own, which leaving must stop.
#include "stage/StgBase.h"

class LeavingProbeStage : public StgBase {
    ENG_COMPONENT(LeavingProbeStage, StgBase)
public:
    static inline int exitTalk = 2;  // the talk whose end leads to (2, 28) by the result route

    int countdownSteps = 0;
    int ticks = 0;
    int leaveHooks = 0;

    void StartStg() override { setPowerGauge(); }
    void setEndTalkOption(const eng::Args& strArrArg) override;
    void leaveStageOpt() override { ++leaveHooks; }
    eng::Routine scCountDown();  // one step every 0.1 s, for ever
    void tick() { ++ticks; }
};
