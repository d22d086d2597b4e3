/*
 * Forwards placing a template to the engine's world and playing a sound to the audio player, so
 * the header needs neither include.
 */
#include "stage/SceneOps.h"

#include "core/AudioManager.h"
#include "engine/scene/World.h"

namespace sceneops {

eng::ObjRef placeUnder(const std::string& path, const eng::ObjRef& parent) {
    return eng::world().instantiate(path, parent);
}

void playSound(const std::string& name) {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

}  // namespace sceneops
