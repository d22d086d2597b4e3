/*
 * Each view hook appends a snapshot of the stage's fields as they stand during the call, so a test
 * can check what was already set when the hook ran.
 */
#include "tests/stage/AreaProbeStage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"

ENG_DEFINE_COMPONENT(AreaProbeStage)

void AreaProbeStage::describe(eng::ClassBuilder<AreaProbeStage>&) {}

AreaProbeStage::HookSight AreaProbeStage::sight(bool bFirstShown) const {
    HookSight h;
    h.view = goBg ? goBg->name() : "";
    // Only goBg may be null here.
    h.label = GC_GameManager->UilPlaceNameRabel->text;
    h.bFirstShown = bFirstShown;
    h.strRoomName = strRoomName;
    h.bCorridorFlags = bRightGorrelTap || bLeftGorrelTap || bEreveter;
    return h;
}

void AreaProbeStage::setObjOpteBg3() { opte3.push_back(sight(bFirstShowPlaceBg03)); }
void AreaProbeStage::setObjOpteBg9() { opte9.push_back(sight(bFirstShowPlaceBg09)); }
