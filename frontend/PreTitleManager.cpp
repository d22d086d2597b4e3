/*
 * Turns the log echo on, records "Title" as the scene to load and asks the application object to
 * move to "Load"; without that object it logs a line and stays where it is.
 */
#include "frontend/PreTitleManager.h"

#include "core/AppManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(PreTitleManager)

void PreTitleManager::describe(eng::ClassBuilder<PreTitleManager>& b) {
    b.method("reStartThisScene", &PreTitleManager::reStartThisScene);
}

void PreTitleManager::start() {
    eng::Log::setEcho(true);
    // The desktop window already opens at 540 x 959, not full screen (engine/sdl/SdlWindow).
    auto* app = AppManager::instance();
    if (!app) {
        eng::Log::write("PreTitleManager: no application object in the entry scene; cannot go on");
        return;
    }
    // The destination is stored first, so it is already in place when the move is requested.
    app->strLoadScene = "Title";
    app->setMoveScene("Load");
}

void PreTitleManager::reStartThisScene() { eng::world().loadScene(eng::world().activeScene()); }
