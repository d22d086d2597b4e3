#pragma once
// Side story 9: opens on view 50 to "no" ("gallery" fades out), ends after talk 10.
#include "frontend/SideStoryStage.h"

class SSChara9 : public SideStoryStage {
    ENG_COMPONENT(SSChara9, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
