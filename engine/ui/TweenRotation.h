#pragma once
// Tweens its object's local rotation (degrees per axis; only z turns on screen).
#include "engine/ui/Tween.h"

namespace eng {

class TweenRotation : public Tween {
    ENG_COMPONENT(TweenRotation, Tween)
public:
    Vec3 from{};
    Vec3 to{};

protected:
    void apply(float factor) override;
};

}  // namespace eng
