#pragma once
// Tweens the alpha of the widget on its object, or else of the panel on its object.
#include "engine/ui/Tween.h"

namespace eng {

class TweenAlpha : public Tween {
    ENG_COMPONENT(TweenAlpha, Tween)
public:
    float from = 1;
    float to = 1;

protected:
    void apply(float factor) override;
};

}  // namespace eng
