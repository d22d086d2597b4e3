#pragma once
// Side story 1: opens on view 70 to "no" ("gallery" fades out), ends after talk 10.
#include "frontend/SideStoryStage.h"

class SSChara1 : public SideStoryStage {
    ENG_COMPONENT(SSChara1, SideStoryStage)
public:
    void setObjOpteBg70() override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override;
    void setEndTalkOption(const eng::Args& strArrArg) override;

    eng::ObjRef goFade2;

protected:
    SideStoryPlan plan() const override;

private:
    void removeTalkSevenVeils();
};
