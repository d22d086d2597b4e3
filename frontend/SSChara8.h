#pragma once
// Side story 8: opens on view 50 to "no" (the music playing at the time fades out), ends after talk 6.
#include "frontend/SideStoryStage.h"

class SSChara8 : public SideStoryStage {
    ENG_COMPONENT(SSChara8, SideStoryStage)
public:
    void setNextTalkOpt(const eng::Args& strArrArgs) override;

protected:
    SideStoryPlan plan() const override;
};
