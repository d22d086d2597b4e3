#pragma once
// A trembling hand: after each pause of a random 0.5 to 1.0 s the position tween plays from
// its start when the pause was longer than fIntervalQ, and rests otherwise.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/TweenPosition.h"

class HandBuru : public eng::Component {
    ENG_COMPONENT(HandBuru, eng::Component)
public:
    void awake() override;
    void start() override { handBuruFunc(); }
    void handBuruFunc();

    eng::CompRef<eng::TweenPosition> twaObj;
    float fIntervalQ = 0.8f;
};
