/*
 * Restarts an alpha tween and then schedules its own next call by name after a random delay, so
 * one call from start keeps the flicker going until onDestroy cancels it.
 */
#include "core/RandomAlphaTweenManager.h"

#include "core/EffectSteps.h"

ENG_DEFINE_COMPONENT(RandomAlphaTweenManager)

void RandomAlphaTweenManager::describe(eng::ClassBuilder<RandomAlphaTweenManager>& b) {
    b.method("randomEffect", &RandomAlphaTweenManager::randomEffect);
}

void RandomAlphaTweenManager::start() {
    twaObj = eng::CompRef<eng::TweenAlpha>(getComponent<eng::TweenAlpha>());
    randomEffect();
}

void RandomAlphaTweenManager::randomEffect() {
    // Rewound before playForward, so each flicker begins at the tween's start; without a tween the
    // timer still runs.
    if (twaObj) twaObj->resetToBeginning();
    fTweenDelay = effect_steps::randomFloat(0.3f, 1.2f);
    fTweenDuration = effect_steps::randomFloat(0.05f, 0.3f);
    if (twaObj) twaObj->playForward();
    invoke("randomEffect", fTweenDelay);
}
