/*
 * blinkEye replays the animation found in awake, then schedules itself; without an animation the
 * timer still keeps running.
 */
#include "core/EyeBlink.h"

#include "core/EffectSteps.h"

ENG_DEFINE_COMPONENT(EyeBlink)

void EyeBlink::describe(eng::ClassBuilder<EyeBlink>& b) { b.method("blinkEye", &EyeBlink::blinkEye); }

void EyeBlink::awake() { uisaObj = eng::CompRef<eng::SpriteAnimation>(getComponent<eng::SpriteAnimation>()); }

void EyeBlink::blinkEye() {
    effect_steps::replay(uisaObj.get());
    invoke("blinkEye", effect_steps::randomFloat(1.0f, 5.0f));
}
