/*
 * Supplies a plan whose faded and new music are both "gallery".
 */
#include "frontend/SSChara2.h"

ENG_DEFINE_COMPONENT(SSChara2)

void SSChara2::describe(eng::ClassBuilder<SSChara2>& b) {
    (void)b;
}

SideStoryPlan SSChara2::plan() const { return {50, "gallery", "gallery", false, 10}; }
