/*
 * Deactivates the object held in goSelf, skipping an unset reference.
 */
#include "core/selfOnIOS.h"

ENG_DEFINE_COMPONENT(selfOnIOS)

void selfOnIOS::describe(eng::ClassBuilder<selfOnIOS>& b) { b.field("goSelf", &selfOnIOS::goSelf); }

void selfOnIOS::start() {
    if (goSelf) goSelf->setActive(false);
}
