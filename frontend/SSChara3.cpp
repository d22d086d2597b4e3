/*
 * Supplies a plan and leaves the running to the shared stage.
 */
#include "frontend/SSChara3.h"

ENG_DEFINE_COMPONENT(SSChara3)

void SSChara3::describe(eng::ClassBuilder<SSChara3>& b) {
    (void)b;
}

SideStoryPlan SSChara3::plan() const { return {50, "no", "gallery", false, 8}; }
