#pragma once
// Blinking eyes: the sprite animation plays from its first frame, again after a random
// 1 to 5 s, for as long as the object lives.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/SpriteAnimation.h"

class EyeBlink : public eng::Component {
    ENG_COMPONENT(EyeBlink, eng::Component)
public:
    void awake() override;
    void start() override { blinkEye(); }
    void blinkEye();

    eng::CompRef<eng::SpriteAnimation> uisaObj;
};
