/*
 * Replays the sprite animation and calls itself again by name after 2 s, so describe has to
 * register MinamoFunc.
 */
#include "core/Minamo.h"

#include "core/EffectSteps.h"

ENG_DEFINE_COMPONENT(Minamo)

void Minamo::describe(eng::ClassBuilder<Minamo>& b) { b.method("MinamoFunc", &Minamo::MinamoFunc); }

void Minamo::awake() { uisaObj = eng::CompRef<eng::SpriteAnimation>(getComponent<eng::SpriteAnimation>()); }

void Minamo::MinamoFunc() {
    effect_steps::replay(uisaObj.get());
    invoke("MinamoFunc", 2.0);
}
