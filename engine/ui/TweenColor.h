#pragma once
// Tweens the colour (alpha included) of the widget on its object.
#include "engine/ui/Tween.h"

namespace eng {

class TweenColor : public Tween {
    ENG_COMPONENT(TweenColor, Tween)
public:
    Color from;
    Color to;

protected:
    void apply(float factor) override;
};

}  // namespace eng
