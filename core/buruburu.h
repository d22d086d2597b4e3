#pragma once
// A pulsing scale: the object's scale tween runs for 0.8 s, rests for 1 s, and so on.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/TweenScale.h"

class buruburu : public eng::Component {
    ENG_COMPONENT(buruburu, eng::Component)
public:
    void awake() override;
    void start() override;
    eng::Routine scVibe();

    eng::CompRef<eng::TweenScale> twsObj;
};
