/*
 * Gives the shared stage a plan that fades through _StopEffect2.
 */
#include "frontend/SSChara6.h"

ENG_DEFINE_COMPONENT(SSChara6)

void SSChara6::describe(eng::ClassBuilder<SSChara6>& b) {
    (void)b;
}

SideStoryPlan SSChara6::plan() const { return {50, "kanashi", "gallery", true, 4}; }
