// Leaving the stage: one way out. Routes out start from many places (talk ends, the gauge,
// timers of the stage classes, buttons, the menu), often in the same frame or while another
// route waits out its fade; the first one decides where the player goes, and nothing the
// stage had scheduled may still fire behind it.
#include <algorithm>
#include <string>

#include "engine/scene/Log.h"
#include "stage/StgBase.h"

bool StgBase::beginLeaving(const std::string& strRoute, eng::RoutineHandle keep) {
    if (bLeaving) {
        auto next = std::find(listLeavingNext.begin(), listLeavingNext.end(), strRoute);
        if (next != listLeavingNext.end()) {
            listLeavingNext.clear();
            strLeavingRoute = strRoute;
            return true;
        }
        eng::Log::write("stage: " + strRoute + " ignored; the stage is already leaving by " + strLeavingRoute);
        return false;
    }
    bLeaving = true;
    strLeavingRoute = strRoute;
    cancelInvoke();
    stopAllRoutinesExcept(keep);
    bAutoFadeMoveTalk = false;  // stopped with the other routines
    leaveStageOpt();
    return true;
}

bool StgBase::mayLeaveBy(const std::string& strRoute) const {
    return !bLeaving || std::find(listLeavingNext.begin(), listLeavingNext.end(), strRoute) != listLeavingNext.end();
}

void StgBase::handOverLeaving(std::vector<std::string> listNextRoutes) { listLeavingNext = std::move(listNextRoutes); }
