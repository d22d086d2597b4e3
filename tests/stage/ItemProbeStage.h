#pragma once
// A stage class for the item, file and zoom tests: it notes the calls of the item and zoom
// hooks with their arguments, and what the lists held when its start hook ran.
#include <string>
#include <vector>

#include "stage/StgBase.h"

class ItemProbeStage : public StgBase {
    ENG_COMPONENT(ItemProbeStage, StgBase)
public:
    std::vector<std::string> itemsAtStart, peopleAtStart;
    std::vector<std::string> hooks;            // hook names in call order
    std::vector<eng::Args> gainClosed;         // destroyZmItemTalkOpt arguments
    std::vector<eng::Args> combined;           // setItemGousei arguments
    std::vector<std::string> selectedAtCombine;  // strSelectItemName as the combine hook saw it

    void StartStg() override;
    void setSecondClickSameItem() override { hooks.push_back("setSecondClickSameItem"); }
    void setItemGousei(const eng::Args& strArrArgs) override;
    void destroyZmItemOpt() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void resetBgZmOpt() override { hooks.push_back("resetBgZmOpt"); }
    void closeBgZoomOpt() override { hooks.push_back("closeBgZoomOpt"); }
    void closeBgZoomSecondOpt() override { hooks.push_back("closeBgZoomSecondOpt"); }
    void showStandChara() override { hooks.push_back("showStandChara"); }
};
