/*
 * Repeats a sprite's fall by rewriting the end points, duration and delay of one position tween.
 * awake keeps the template's end points, start launches the first fall without a new delay, and
 * TweenPosSetEvent prepares and restarts each later one. The heights stay as the template gave
 * them, while the column and the speed are drawn anew.
 */
#include "stage/GarekiManager.h"

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"

ENG_DEFINE_COMPONENT(GarekiManager)

void GarekiManager::describe(eng::ClassBuilder<GarekiManager>& b) {
    b.field("Twp", &GarekiManager::Twp);
    b.method("TweenPosSetEvent", &GarekiManager::TweenPosSetEvent);
    b.routine("sc_actSprite", &GarekiManager::sc_actSprite);
}

// The columns span the screen's width.
float GarekiManager::newColumn() { return eng::world().random().range(-299.6f, 302.5f); }

void GarekiManager::awake() {
    uisObj = eng::CompRef<eng::Sprite>(getComponent<eng::Sprite>());
    // The heights have to be saved before start runs, because FastPostion builds its end points
    // from them.
    if (eng::TweenPosition* tw = Twp.get()) {
        FromPositionX = tw->from.x;
        FromPositionY = tw->from.y;
        ToPositionX = tw->to.x;
        ToPositionY = tw->to.y;
    }
}

void GarekiManager::start() { FastPostion(); }

void GarekiManager::FastPostion() {
    eng::TweenPosition* tw = Twp.get();
    if (!tw) return;
    const float x = newColumn();
    tw->from = eng::Vec3{x, FromPositionY, 0};
    // Both ends share one x, which keeps the fall vertical.
    tw->to = eng::Vec3{x, ToPositionY, 0};
    creatNewSpeed();
    tw->playForward();
}

void GarekiManager::creatNewSpeed() {
    if (eng::TweenPosition* tw = Twp.get()) tw->duration = eng::world().random().range(0.5f, 1.0f);
}

void GarekiManager::creatNewtweenPosition() {
    if (eng::TweenPosition* tw = Twp.get()) {
        tw->from = eng::Vec3{FromPositionX, FromPositionY, 0};
        tw->to = eng::Vec3{ToPositionX, ToPositionY, 0};
    }
    creatNewSpeed();
}

void GarekiManager::creatNewStartDelay() {
    // The same second goes to the tween's delay and to the wait in sc_actSprite. If the two
    // differed, the sprite would reappear before or after its fall begins.
    iDelay = 1;
    if (eng::TweenPosition* tw = Twp.get()) tw->delay = 1;
    startRoutine("sc_actSprite");
}

void GarekiManager::TweenPosSetEvent() {
    // Hidden first, so that the jump back to the top is not seen.
    if (eng::Sprite* s = uisObj.get()) s->setEnabled(false);
    FromPositionX = ToPositionX = newColumn();
    creatNewtweenPosition();
    creatNewStartDelay();
    if (eng::TweenPosition* tw = Twp.get()) {
        // The tween has just reached its end, so it is rewound before it plays again.
        tw->resetToBeginning();
        tw->playForward();
    }
}

eng::Routine GarekiManager::sc_actSprite() {
    co_await eng::seconds(iDelay);
    if (eng::Sprite* s = uisObj.get()) s->setEnabled(true);
}
