// Stg5_4: the cultivation room's devices, the two-handle door lock and the soft ground.
#include "chapters/chapter5/LabSearch.h"
#include "engine/scene/GameObject.h"
#include "stage/SceneOps.h"

using sceneops::playSound;

// ---- The door's handle lock ---------------------------------------------------------------

void Stg5_4::openDoorZoom() {
    if (handles.bAllHandleCorrect) return;
    resetBgZm(eng::Args{"SoundOff"});
    playSound("zoom");
    setBgZm("Zm_saibaiDoor");
    handles.setParamHandle(goZmBg);
}

// The lock opens on the press after which both handles stand at their answers, whichever
// is pressed last; the memo then lies where the door was.
void Stg5_4::handleMove(const eng::Args& strArrArgs) {
    const bool opened = handles.press(strArrArgs[0]);
    startRoutine("sc_HandelTouch");
    if (!opened) return;
    showChild("bg_saibai_memo815", true);
    showChild("tap_Door", false);
}

eng::Routine Stg5_4::sc_HandelTouch() {
    return handles.afterPress(*this, [this] { talk(21); });
}

// ---- The soft ground ----------------------------------------------------------------------

// The ground opens as the player left it in this visit, so leaving item58 lying in the dug
// hole loses nothing: the reopened spot still picks it up.
void Stg5_4::openGroundZoom() {
    playSound("zoom");
    setBgZm("Zm_saibaiGround");
    ground.restore(goZmBg, bItem58Get);
}

void Stg5_4::digGround() {
    ground.dig(goZmBg);
    startRoutine("sc_dig");
}

eng::Routine Stg5_4::sc_dig() { return Ch45Ground::afterStroke(*this); }
