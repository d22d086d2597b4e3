#pragma once
// Side story 3: opens on view 50 to "no" ("gallery" fades out), ends after talk 8.
#include "frontend/SideStoryStage.h"

class SSChara3 : public SideStoryStage {
    ENG_COMPONENT(SSChara3, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
