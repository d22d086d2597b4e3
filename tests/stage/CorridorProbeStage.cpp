/*
 * Sets the permissions and the view number before building the view, and spells the flags in the
 * fixed order R, L, E, so records compare as exact strings.
 */
#include "tests/stage/CorridorProbeStage.h"

ENG_DEFINE_COMPONENT(CorridorProbeStage)

void CorridorProbeStage::describe(eng::ClassBuilder<CorridorProbeStage>&) {}

void CorridorProbeStage::StartStg() {
    bMoveInPossible = true;
    bSerchInPossible = true;
    iNowBg = 9;
    setObjBg();
}

std::string CorridorProbeStage::flags() const {
    std::string s;
    if (bRightGorrelTap) s += "R";
    if (bLeftGorrelTap) s += "L";
    if (bEreveter) s += "E";
    return s.empty() ? "-" : s;
}
