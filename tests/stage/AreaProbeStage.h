#pragma once
// A stage class for the view and character tests: it notes what its view hooks see and the
// arguments its character hooks receive.
#include <string>
#include <vector>

#include "stage/StgBase.h"

class AreaProbeStage : public StgBase {
    ENG_COMPONENT(AreaProbeStage, StgBase)
public:
    // What setObjOpteBg3 / setObjOpteBg9 saw, one entry per call.
    struct HookSight {
        std::string view;   // name of goBg ("" when none)
        std::string label;  // the place label
        bool bFirstShown = false;
        std::string strRoomName;
        bool bCorridorFlags = false;  // view 9: any of the three corridor flags still set
    };
    std::vector<HookSight> opte3, opte9;
    int iChangeViewOpt = 0;
    std::vector<std::string> comments;      // chkComment arguments
    std::vector<eng::Args> charaTaps;       // setCharaTap arguments

    void setObjOpteBg3() override;
    void setObjOpteBg9() override;
    void changeViewOpt() override { ++iChangeViewOpt; }
    void chkComment(const std::string& strTargetCharaNum) override { comments.push_back(strTargetCharaNum); }
    void setCharaTap(const eng::Args& strCharaNum) override { charaTaps.push_back(strCharaNum); }

private:
    HookSight sight(bool bFirstShown) const;
};
