#pragma once
// Handlers that templates bind to the end of a tween on the same object.
#include "engine/scene/ClassBuilder.h"

class AfterTweenManager : public eng::Component {
    ENG_COMPONENT(AfterTweenManager, eng::Component)
public:
    void offAfterTweenObj();         // hides its object
    void destroyAfterTween();        // destroys its object
    void destroyAfterTweenEffect();  // fades its object out through its alpha tween, then destroys it
    void noActAfterTween() {}
    eng::Routine sc_destroyObj();
};
