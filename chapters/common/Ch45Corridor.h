#pragma once
// The prison corridor (view 9) is shared by the escape rooms of chapter 4: its left cell and
// its elevator are entered the same way from each of them.
#include <string>

#include "stage/StgBase.h"

// "gorrel_left" and "ereveter": the sub-area's flag set and "scGoToRouka" started. True when
// the hotspot was one of the two.
bool enterCorridorArea(StgBase& stage, const std::string& strSpot);
