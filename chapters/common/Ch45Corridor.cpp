// Entering the prison corridor's left cell and elevator.
#include "chapters/common/Ch45Corridor.h"

bool enterCorridorArea(StgBase& stage, const std::string& strSpot) {
    if (strSpot == "gorrel_left")
        stage.bLeftGorrelTap = true;
    else if (strSpot == "ereveter")
        stage.bEreveter = true;
    else
        return false;
    stage.startRoutine("scGoToRouka");
    return true;
}
