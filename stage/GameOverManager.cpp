/*
 * Start-up retires the stage music, registers the next sounds and hands over to sc_actBase for the
 * timed reveal, while scGoToNextScene runs separately when the button calls it. The two paths
 * share the application object: strBGMName holds the current track, and strLoadScene carries the
 * target to the "Load" scene.
 */
#include "stage/GameOverManager.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

ENG_DEFINE_COMPONENT(GameOverManager)

void GameOverManager::describe(eng::ClassBuilder<GameOverManager>& b) {
    b.field("goBase", &GameOverManager::goBase);
    b.field("goTitleBtn", &GameOverManager::goTitleBtn);
    b.routine("scGoToNextScene", &GameOverManager::scGoToNextScene);
    b.routine("sc_actBase", &GameOverManager::sc_actBase);
}

void GameOverManager::start() {
    auto* app = AppManager::instance();
    auto* audio = AudioManager::instance();
    if (!app || !audio) {
        eng::Log::write("GameOverManager: no application object or audio player; the scene stays still");
        return;
    }
    // The fade needs the old track's name, so it has to come before strBGMName is overwritten
    // below.
    if (audio->isPlaySound(app->strBGMName)) audio->_StopEffect(app->strBGMName, 2.0f);
    // Recorded as the current music without being started here.
    audio->_SetData("kanashi", enumSoundType::BGM, false, app->fBGMVolme, false);
    app->strBGMName = "kanashi";
    audio->_SetData("startbutton", enumSoundType::SE, false, app->fSEVolme, false);
    startRoutine("sc_actBase");
}

eng::Routine GameOverManager::sc_actBase() {
    co_await eng::seconds(1.5);
    if (goBase) goBase->setActive(true);
    co_await eng::seconds(3.0);
    // The waits add up: the button appears 1.5 + 3.0 = 4.5 s after the start.
    if (goTitleBtn) goTitleBtn->setActive(true);
}

eng::Routine GameOverManager::scGoToNextScene(eng::Args args) {
    if (bLeaving) co_return;
    // Set before the first wait, so a press during the two seconds already finds it true.
    bLeaving = true;
    if (auto* audio = AudioManager::instance()) audio->_Play("startbutton");
    MyMethod::setObj("Common/BlackFadeOut", "Middle");
    co_await eng::seconds(2.0);
    auto* app = AppManager::instance();
    if (!app) co_return;
    // Written before the move, because "Load" is the same for every target.
    app->strLoadScene = args[0];
    app->setMoveScene("Load");
}
