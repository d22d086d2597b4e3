#pragma once
// Side story 5: opens on view 50 to "no" ("gallery" fades out), ends after talk 5.
#include "frontend/SideStoryStage.h"

class SSChara5 : public SideStoryStage {
    ENG_COMPONENT(SSChara5, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
