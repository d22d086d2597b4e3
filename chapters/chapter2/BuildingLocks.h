#pragma once
// The first building's three locks as their buttons turn them: the cabinet's three-digit dial
// (wheels "1".."3", "num/N" sprites "bg_kanrinin_lock_" + digit), the radio's three knobs (45
// degrees back a press) and the key box's four-wheel padlock (children "1".."4", sprites
// "bg_kanrinin_nankinzyo" + digit). They share the stage's digit counters, knob angles and
// turned marks. Each press plays "button", turns one wheel or knob of the open zoom and marks
// it; true when the press leaves the lock at its answer. What opens then is the stage's.
#include <string>

class StgBase;

namespace buildinglocks {
bool turnDial(StgBase& s, const std::string& wheel);
bool turnRadio(StgBase& s, const std::string& knob);
bool turnPadlock(StgBase& s, const std::string& wheel);
}  // namespace buildinglocks
