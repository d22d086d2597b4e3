/*
 * Keeps a position tween running: FastPostion sets up the first run, and TweenPosSetEvent picks a
 * new height and restarts it through creatNewtweenPosition. Both use aim for the path and
 * creatNewSpeed for the duration.
 */
#include "core/FogMng.h"

#include "core/EffectSteps.h"

ENG_DEFINE_COMPONENT(FogMng)

void FogMng::describe(eng::ClassBuilder<FogMng>& b) {
    b.field("Twp", &FogMng::Twp);
    b.method("TweenPosSetEvent", &FogMng::TweenPosSetEvent);
}

void FogMng::awake() {
    if (!Twp) return;
    FromPositionX = Twp->from.x;
    FromPositionY = Twp->from.y;
    ToPositionX = Twp->to.x;
    ToPositionY = Twp->to.y;
}

void FogMng::aim(float startX) {
    // Three of the six values are even, so half the runs are mirrored.
    RivaseFlg = effect_steps::randomInt(1, 6) % 2 == 0;
    if (!Twp) return;
    Twp->from.x = RivaseFlg ? -startX : startX;
    Twp->from.y = FromPositionY;
    Twp->to.x = RivaseFlg ? -ToPositionX : ToPositionX;
    Twp->to.y = ToPositionY;
}

void FogMng::FastPostion() {
    // Only the first run starts at a random x; later ones use FromPositionX.
    int a = effect_steps::randomInt(-400, 379);
    aim(float(a));
    creatNewSpeed();
    if (Twp) Twp->playForward();
}

void FogMng::TweenPosSetEvent() {
    int y = effect_steps::randomInt(-200, 199);
    // Equal heights at both ends keep the run level.
    FromPositionY = ToPositionY = float(y);
    creatNewtweenPosition();
}

void FogMng::creatNewtweenPosition() {
    aim(FromPositionX);
    creatNewSpeed();
    if (!Twp) return;
    Twp->resetToBeginning();
    Twp->playForward();
}

void FogMng::creatNewSpeed() {
    int secs = effect_steps::randomInt(15, 19);
    if (Twp) Twp->duration = float(secs);
}
