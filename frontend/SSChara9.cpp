/*
 * Differs from the shared stage in its plan alone.
 */
#include "frontend/SSChara9.h"

ENG_DEFINE_COMPONENT(SSChara9)

void SSChara9::describe(eng::ClassBuilder<SSChara9>& b) {
    (void)b;
}

SideStoryPlan SSChara9::plan() const { return {50, "no", "gallery", false, 10}; }
