/*
 * Gives the shared stage its plan, ending after talk 5.
 */
#include "frontend/SSChara5.h"

ENG_DEFINE_COMPONENT(SSChara5)

void SSChara5::describe(eng::ClassBuilder<SSChara5>& b) {
    (void)b;
}

SideStoryPlan SSChara5::plan() const { return {50, "no", "gallery", false, 5}; }
