#pragma once
// Side story 2: opens on view 50 to "gallery" ("gallery" fades out), ends after talk 10.
#include "frontend/SideStoryStage.h"

class SSChara2 : public SideStoryStage {
    ENG_COMPONENT(SSChara2, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
