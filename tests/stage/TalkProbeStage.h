#pragma once
// A stage class for the talk engine and route tests: its end-of-talk hook does what every
// stage's does first (start "scAutoFadeMoveTalk" with the record) and notes what it saw.
#include <string>
#include <vector>

#include "stage/StgBase.h"

class TalkProbeStage : public StgBase {
    ENG_COMPONENT(TalkProbeStage, StgBase)
public:
    struct EndSight {
        eng::Args record;
        double time = 0;
        bool bLockAfterAutoFade = false;  // bEndFooterMenuLock right after the routine started
        bool bTalkingFlg = true;
    };
    std::vector<EndSight> ends;
    std::vector<eng::Args> nextTalkOpts;
    std::vector<int> autoFadeOpts;
    std::vector<double> view3Builds;  // game time of each setObjOpteBg3

    void setEndTalkOption(const eng::Args& strArrArg) override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override { nextTalkOpts.push_back(strArrArgs); }
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override { autoFadeOpts.push_back(iEndTalkNum); }
    void setObjOpteBg3() override;
};
