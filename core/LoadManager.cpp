#include "core/LoadManager.h"

#include "core/AppManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(LoadManager)

void LoadManager::describe(eng::ClassBuilder<LoadManager>&) {}

void LoadManager::start() {
    auto* app = AppManager::instance();
    if (!app || app->strLoadScene.empty()) {
        eng::Log::write("LoadManager: no scene to load next; staying in the relay scene");
        return;
    }
    eng::World& w = eng::world();
    // The relay scene holds nothing to play: a target that cannot be built ends the game.
    if (!w.loader().canBuildScene(app->strLoadScene)) {
        w.fail("the scene " + app->strLoadScene + " could not be loaded (" + w.loader().lastRefusal() + ")");
        return;
    }
    w.loadScene(app->strLoadScene);
}
