#pragma once
// A stage class for the corridor tests: it allows searching and moving, starts in view 9 and
// records each corridor hook with the sub-view flags it saw ("go R", "back E", "lab -").
#include <string>
#include <vector>

#include "stage/StgBase.h"

class CorridorProbeStage : public StgBase {
    ENG_COMPONENT(CorridorProbeStage, StgBase)
public:
    std::vector<std::string> hooks;

    void StartStg() override;
    void setScGoToRoukaOpt() override { hooks.push_back("go " + flags()); }
    void setScBackToRoukaOpt() override { hooks.push_back("back " + flags()); }
    void setScBackToKenkyusituOpt() override { hooks.push_back("lab " + flags()); }

private:
    std::string flags() const;
};
