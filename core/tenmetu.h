#pragma once
// A blinking sprite: tenmetuEffect() (bound by templates) shows the sprite, then hides and
// shows it five times each, 0.05 s apart, ending shown after 0.55 s.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Sprite.h"

class tenmetu : public eng::Component {
    ENG_COMPONENT(tenmetu, eng::Component)
public:
    void start() override;
    void tenmetuEffect();
    eng::Routine scTenmetuEffect();

    eng::CompRef<eng::Sprite> uisObj;
    bool bStartEffect = false;  // true for the whole blink
};
