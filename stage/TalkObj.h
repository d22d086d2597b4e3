#pragma once
// The talk window's record in the game scene: its root and its text label object. The game
// manager fills both when the scene starts; the talk engine shows and hides the window
// through goParrent.
#include "engine/scene/Handle.h"

struct TalkObj {
    eng::ObjRef goParrent;    // the talk window's root (the same object as goTalkCommon)
    eng::ObjRef goFullLabel;  // its child "FullLabel"
};
