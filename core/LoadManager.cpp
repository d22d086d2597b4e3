#include "core/LoadManager.h"

#include "core/AppManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(LoadManager)

void LoadManager::describe(eng::ClassBuilder<LoadManager>&) {}

void LoadManager::start() {
    auto* app = AppManager::instance();
    if (!app || app->strLoadScene.empty()) {
        eng::Log::write("LoadManager: no scene to load next; staying in the relay scene");
        return;
    }
    eng::world().loadScene(app->strLoadScene);
}
