/*
 * Runs on the shared stage with its own plan and adds one step, marking the still during talk 3.
 */
#include "frontend/SSChara8.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stage/SceneOps.h"

ENG_DEFINE_COMPONENT(SSChara8)

void SSChara8::describe(eng::ClassBuilder<SSChara8>& b) {
    (void)b;
}

// The empty third value makes setAudio fade whatever AppManager.strBGMName names.
SideStoryPlan SSChara8::plan() const { return {50, "no", "", true, 6}; }

// The still of talk 3 gets its cross mark before row 5.
void SSChara8::setNextTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] != "3" || strArrArgs[1] != "5") return;
    if (goStill && goStill->activeInHierarchy()) sceneops::show(goStill->findChild("batsu"), true);
}
