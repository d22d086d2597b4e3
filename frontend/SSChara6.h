#pragma once
// Side story 6: opens on view 50 to "kanashi" ("gallery" fades out), ends after talk 4.
#include "frontend/SideStoryStage.h"

class SSChara6 : public SideStoryStage {
    ENG_COMPONENT(SSChara6, SideStoryStage)
protected:
    SideStoryPlan plan() const override;
};
