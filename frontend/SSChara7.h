#pragma once
// Side story 7: opens on view 21 to "kanashi" ("gallery" fades out), ends after talk 6.
#include "frontend/SideStoryStage.h"

class SSChara7 : public SideStoryStage {
    ENG_COMPONENT(SSChara7, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
