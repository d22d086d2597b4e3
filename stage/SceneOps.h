#pragma once
// Small scene-object steps that the talk engine and the routes repeat: show or hide an
// object, place a template under a layer holder, play a registered sound, reach a component.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace sceneops {

// Shows or hides the object; an empty handle does nothing.
inline void show(const eng::ObjRef& obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->setActive(on);
}

// The component of the object, or null (also for an empty handle).
template <class T>
T* comp(const eng::ObjRef& obj) {
    return obj ? obj->getComponent<T>() : nullptr;
}

// A copy of the template at the resource path as a child of `parent`; empty (logged by the
// world) when there is no such template.
eng::ObjRef placeUnder(const std::string& path, const eng::ObjRef& parent);

// Plays a sound registered with the audio player; nothing without one.
void playSound(const std::string& name);

}  // namespace sceneops
