#pragma once
// The single-instance rule of the components that live for the whole run (application
// object, save data, audio player, debug view, social component):
//  - the first copy marks its object to survive every scene load and becomes the instance;
//  - a later copy (the entry scene loaded again) removes its own object at once and does
//    nothing more, so the first instance and its fields stay as they were;
//  - the instance is never handed over to a newer copy.
//
// Use it from the component's awake():
//
//     void AppManager::awake() {
//         if (!PersistentSingleton<AppManager>::claim(*this)) return;   // a copy: gone
//         ...                                                           // the instance only
//     }
//     AppManager* AppManager::instance() { return PersistentSingleton<AppManager>::get(); }
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

namespace persistent_detail {

// Reset functions of every class that has claimed an instance (tests only).
inline std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace persistent_detail

template <class T>
class PersistentSingleton {
public:
    // The single instance, or null before one was created. A handle, not a raw pointer: if
    // the object were ever destroyed (only tests do that) this reads null instead of dangling.
    static T* get() { return ref().get(); }

    // Applies the rule to a component being created. True when `self` is now the instance;
    // false when an instance already existed and `self`'s object has been destroyed.
    static bool claim(T& self) {
        if (ref()) {
            eng::world().destroy(self.gameObject());
            return false;
        }
        registerReset();
        eng::world().markPersistent(self.gameObject());
        ref() = eng::CompRef<T>(&self);
        return true;
    }

    // TESTS ONLY: forgets the instance, so the next test's world starts from scratch.
    static void resetForTests() { ref().reset(); }

private:
    static eng::CompRef<T>& ref() {
        static eng::CompRef<T> instance;
        return instance;
    }
    static void registerReset() {
        static bool done = false;
        if (done) return;
        done = true;
        persistent_detail::resetHooks().push_back(&PersistentSingleton<T>::resetForTests);
    }
};

// TESTS ONLY: forgets the instances of every class that follows the rule. The running game
// never calls this; an instance is never cleared while the application runs.
inline void resetPersistentInstancesForTests() {
    for (auto& reset : persistent_detail::resetHooks()) reset();
}
