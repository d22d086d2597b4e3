/*
 * Restarts or switches off a position tween at random moments, rescheduling itself each time.
 */
#include "core/HandBuru.h"

#include "core/EffectSteps.h"

ENG_DEFINE_COMPONENT(HandBuru)

void HandBuru::describe(eng::ClassBuilder<HandBuru>& b) {
    b.field("fIntervalQ", &HandBuru::fIntervalQ);
    b.method("handBuruFunc", &HandBuru::handBuruFunc);
}

void HandBuru::awake() { twaObj = eng::CompRef<eng::TweenPosition>(getComponent<eng::TweenPosition>()); }

void HandBuru::handBuruFunc() {
    float t = effect_steps::randomFloat(0.5f, 1.0f);
    if (twaObj) {
        twaObj->setEnabled(false);
        // One draw sets both outcome and delay: with fIntervalQ at 0.7, 0.8 restarts the tween,
        // 0.6 leaves it off.
        if (t > fIntervalQ) {
            twaObj->resetToBeginning();
            twaObj->setEnabled(true);
        }
    }
    invoke("handBuruFunc", t);
}
