#pragma once
// The stage class of the playthrough fixture: opens talk 1 after the fade-in, and after
// talk 2 leaves through the result route to chapter 1 stage 4. Its end-of-talk hook starts
// the automatic fade first, as every stage class's does.
#include "stage/StgBase.h"

class PlayFixtureStage : public StgBase {
    ENG_COMPONENT(PlayFixtureStage, StgBase)
public:
    void StartStg() override;
    void setEndTalkOption(const eng::Args& strArrArg) override;
    eng::Routine scFirstAction();
};
