/*
 * Plan only: own music, and a fade through _StopEffect2.
 */
#include "frontend/SSChara7.h"

ENG_DEFINE_COMPONENT(SSChara7)

void SSChara7::describe(eng::ClassBuilder<SSChara7>& b) {
    (void)b;
}

SideStoryPlan SSChara7::plan() const { return {21, "kanashi", "gallery", true, 6}; }
