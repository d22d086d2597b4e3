/*
 * Looks up the sprite on start and blinks it from a timed routine, which tenmetuEffect launches by
 * name.
 */
#include "core/tenmetu.h"

ENG_DEFINE_COMPONENT(tenmetu)

void tenmetu::describe(eng::ClassBuilder<tenmetu>& b) {
    b.method("tenmetuEffect", &tenmetu::tenmetuEffect);
    b.routine("scTenmetuEffect", &tenmetu::scTenmetuEffect);
}

void tenmetu::start() { uisObj = eng::CompRef<eng::Sprite>(getComponent<eng::Sprite>()); }

void tenmetu::tenmetuEffect() { startRoutine("scTenmetuEffect"); }

eng::Routine tenmetu::scTenmetuEffect() {
    bStartEffect = true;
    if (uisObj) uisObj->setEnabled(true);
    co_await eng::seconds(0.05);
    for (int i = 0; i < 10; ++i) {
        // Even steps hide and odd ones show, so the last, i = 9, leaves it shown.
        if (uisObj) uisObj->setEnabled(i % 2 == 1);
        co_await eng::seconds(0.05);
    }
    bStartEffect = false;
}
