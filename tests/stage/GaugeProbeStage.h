#pragma once
// A stage class for the gauge and effect tests: its start hook switches the gauge on (as an
// interrogation stage's does) and can build a first view; its end-of-talk hook starts
// "scAutoFadeMoveTalk" with the record, as every stage's does, and notes the record.
#include <vector>

#include "stage/StgBase.h"

class GaugeProbeStage : public StgBase {
    ENG_COMPONENT(GaugeProbeStage, StgBase)
public:
    static inline int startView = 0;  // view the start hook builds; 0: none

    std::vector<eng::Args> ends;
    bool bQuakeAtStartHook = true;
    bool bFilmAtStartHook = false;

    void StartStg() override;
    void setEndTalkOption(const eng::Args& strArrArg) override;
};
