/*
 * Hides or destroys the object it sits on once a tween has ended. Plain handlers act at once,
 * while the fading one starts a routine that plays the alpha tween backwards and destroys the
 * object afterwards.
 */
#include "core/AfterTweenManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenAlpha.h"

ENG_DEFINE_COMPONENT(AfterTweenManager)

void AfterTweenManager::describe(eng::ClassBuilder<AfterTweenManager>& b) {
    b.method("offAfterTweenObj", &AfterTweenManager::offAfterTweenObj);
    b.method("destroyAfterTween", &AfterTweenManager::destroyAfterTween);
    b.method("destroyAfterTweenEffect", &AfterTweenManager::destroyAfterTweenEffect);
    b.method("noActAfterTween", &AfterTweenManager::noActAfterTween);
    // destroyAfterTweenEffect() starts the routine by this text, so the two must stay the same.
    b.routine("sc_destroyObj", &AfterTweenManager::sc_destroyObj);
}

void AfterTweenManager::offAfterTweenObj() { object().setActive(false); }

void AfterTweenManager::destroyAfterTween() { eng::world().destroy(gameObject()); }

void AfterTweenManager::destroyAfterTweenEffect() { startRoutine("sc_destroyObj"); }

eng::Routine AfterTweenManager::sc_destroyObj() {
    auto* tween = getComponent<eng::TweenAlpha>();
    if (!tween) {
        // Nothing to fade with: the object still goes, as the handler promises.
        eng::Log::write("AfterTweenManager: \"" + object().name() + "\" has no alpha tween; destroyed at once");
        eng::world().destroy(gameObject());
        co_return;
    }
    float duration = tween->duration;
    tween->playReverse();
    // The wait is the tween's own duration, 0.5 s for a 0.5 s tween, so the fade can be seen
    // before the object goes.
    co_await eng::seconds(duration);
    eng::world().destroy(gameObject());
}
