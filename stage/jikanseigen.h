#pragma once
// A time-limit bar: from the moment the scene starts it, its fill drops by 0.001 every
// InterValQ seconds, down to 0 and on until its object is gone. The stage showing it reads
// the fill; nothing here reacts to an empty bar.

#include "engine/scene/ClassBuilder.h"

namespace eng {
class Sprite;
class SpriteAnimation;
}

class jikanseigen : public eng::Component {
    ENG_COMPONENT(jikanseigen, eng::Component)
public:
    void awake() override;
    void start() override;

    void jikanseigenFunc();  // one step; re-arms itself by name

    eng::CompRef<eng::Sprite> uisObj;
    float InterValQ = 0.1f;
    eng::CompRef<eng::SpriteAnimation> uisaObj;  // nothing uses it
};
