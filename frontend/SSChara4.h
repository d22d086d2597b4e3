#pragma once
// Side story 4: opens on view 18 to "no" ("gallery" fades out), ends after talk 9.
#include "frontend/SideStoryStage.h"

class SSChara4 : public SideStoryStage {
    ENG_COMPONENT(SSChara4, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
