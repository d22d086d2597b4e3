#pragma once
// Tweens its object's local scale.
#include "engine/ui/Tween.h"

namespace eng {

class TweenScale : public Tween {
    ENG_COMPONENT(TweenScale, Tween)
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

protected:
    void apply(float factor) override;
};

}  // namespace eng
