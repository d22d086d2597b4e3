#pragma once
// Tweens its object's local position.
#include "engine/ui/Tween.h"

namespace eng {

class TweenPosition : public Tween {
    ENG_COMPONENT(TweenPosition, Tween)
public:
    Vec3 from{};
    Vec3 to{};

protected:
    void apply(float factor) override;
};

}  // namespace eng
