#pragma once
// A stage class for the footer and move tests: it allows searching and moving, lists its
// places for the move menu, starts in view 1, ends every talk as stages do (the automatic
// fade routine first) and counts the hooks the footer calls.
#include <string>
#include <vector>

#include "stage/StgBase.h"

class FooterProbeStage : public StgBase {
    ENG_COMPONENT(FooterProbeStage, StgBase)
public:
    int iResetSerchOpt = 0;
    int iResetBgZmOpt = 0;
    std::vector<std::string> charaAllProcess;  // "chara/talk" per call
    std::vector<int> viewBuilds;               // iNowBg at each build of a view with a hook here
    std::vector<std::string> hotspots;         // "key/search" per hotspot tap, search "on" or "off"

    void StartStg() override;
    void setEndTalkOption(const eng::Args& strArrArg) override;
    void setBgCollider(const eng::Args& strArrAgs) override {
        hotspots.push_back(strArrAgs[0] + (bSearchMenuOpen ? "/on" : "/off"));
    }
    void resetSerchOpt() override { ++iResetSerchOpt; }
    void resetBgZmOpt() override { ++iResetBgZmOpt; }
    void setCharaAllProcess(const std::string& strCharaNum, const std::string& strDicNum) override {
        charaAllProcess.push_back(strCharaNum + "/" + strDicNum);
    }
    void setObjOpteBg1() override { viewBuilds.push_back(1); }
    void setObjOpteBg3() override { viewBuilds.push_back(3); }
    void setObjOpteBg8() override { viewBuilds.push_back(8); }
    void setObjOpteBg9() override { viewBuilds.push_back(9); }
};
