#pragma once
// A rippling water surface: the sprite animation plays from its first frame every 2 s.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/SpriteAnimation.h"

class Minamo : public eng::Component {
    ENG_COMPONENT(Minamo, eng::Component)
public:
    void awake() override;
    void start() override { MinamoFunc(); }
    void MinamoFunc();

    eng::CompRef<eng::SpriteAnimation> uisaObj;
};
