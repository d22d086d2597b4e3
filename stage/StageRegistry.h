#pragma once
// The stage classes by their plain class name ("Stg1_6", "SSChara3"), so the game scene can
// attach the class of the stage being played. Each chapter's registration function adds its
// classes; a later add under the same name replaces the earlier one.
#include <string>

#include "engine/scene/ClassInfo.h"

class StgBase;
namespace eng {
class GameObject;
}

class StageRegistry {
public:
    // Registers T (derived from StgBase) under its own class name.
    template <class T>
    static void add() { add(T::classInfo().name, T::classInfo()); }
    // Registers a class under a name; returns the class held before under it, or null.
    static const eng::ClassInfo* add(const std::string& name, const eng::ClassInfo& cls);
    static void erase(const std::string& name);
    // The class registered under the name, or null.
    static const eng::ClassInfo* find(const std::string& name);
    // Adds a new component of the named class to the object and returns it; null (with a log
    // line) when no class has that name or the object refuses the component.
    static StgBase* attach(const std::string& name, eng::GameObject& obj);
};
