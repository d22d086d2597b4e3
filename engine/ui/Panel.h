#pragma once
// Groups a subtree for drawing and hit testing: its alpha multiplies every widget below it
// (nested panels multiply), and its depth orders the subtree before the widgets' own depths.
#include "engine/scene/ClassBuilder.h"

namespace eng {

class Panel : public Component {
    ENG_COMPONENT(Panel, Component)
public:
    float alpha = 1;
    int depth = 0;
};

}  // namespace eng
