/*
 * Finds the scale tween once on awake, then a routine switches it on and off.
 */
#include "core/buruburu.h"

ENG_DEFINE_COMPONENT(buruburu)

void buruburu::describe(eng::ClassBuilder<buruburu>& b) { b.routine("scVibe", &buruburu::scVibe); }

void buruburu::awake() { twsObj = eng::CompRef<eng::TweenScale>(getComponent<eng::TweenScale>()); }

void buruburu::start() { startRoutine("scVibe"); }

eng::Routine buruburu::scVibe() {
    if (twsObj) twsObj->setEnabled(true);
    co_await eng::seconds(0.8);
    if (twsObj) twsObj->setEnabled(false);
    co_await eng::seconds(1.0);
    // Starting itself again by name replaces a loop; each run takes 1.8 s.
    startRoutine("scVibe");
}
