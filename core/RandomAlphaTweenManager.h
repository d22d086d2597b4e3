#pragma once
// A randomly flickering alpha: the alpha tween plays from its start again and again, a
// random 0.3 to 1.2 s apart, with the duration its scene gave it.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/TweenAlpha.h"

class RandomAlphaTweenManager : public eng::Component {
    ENG_COMPONENT(RandomAlphaTweenManager, eng::Component)
public:
    void start() override;
    void onDestroy() override { cancelInvoke("randomEffect"); }
    void randomEffect();

    eng::CompRef<eng::TweenAlpha> twaObj;
    float fTweenDelay = 0.0f;
    float fTweenDuration = 0.0f;  // drawn on every flicker and never applied to the tween
};
