/*
 * Adds nothing but its plan; SideStoryStage does the rest.
 */
#include "frontend/SSChara4.h"

ENG_DEFINE_COMPONENT(SSChara4)

void SSChara4::describe(eng::ClassBuilder<SSChara4>& b) {
    (void)b;
}

SideStoryPlan SSChara4::plan() const { return {18, "no", "gallery", false, 9}; }
