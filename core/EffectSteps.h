#pragma once
// Small steps shared by the visual effect components.
#include "engine/scene/World.h"
#include "engine/ui/SpriteAnimation.h"

namespace effect_steps {

// Plays the animation once more from its first frame (a missing animation does nothing).
inline void replay(eng::SpriteAnimation* anim) {
    if (!anim) return;
    anim->setEnabled(true);
    anim->resetToBeginning();
    anim->play();
}

// A uniform whole number in [min, max], both ends included.
inline int randomInt(int min, int max) { return eng::world().random().range(min, max + 1); }
// A uniform float in [min, max], both ends included.
inline float randomFloat(float min, float max) { return eng::world().random().range(min, max); }

}  // namespace effect_steps
