/*
 * Keeps one table from class name to class description, filled by add() and read by attach() when
 * an object is to get its stage. The table stores pointers, not copies, so a registered ClassInfo
 * must outlive it.
 */
#include "stage/StageRegistry.h"

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "stage/StgBase.h"

namespace {

// Built on first use, so chapter registrations may run from any start-up code.
std::map<std::string, const eng::ClassInfo*>& table() {
    static std::map<std::string, const eng::ClassInfo*> t;
    return t;
}

}  // namespace

const eng::ClassInfo* StageRegistry::add(const std::string& name, const eng::ClassInfo& cls) {
    // A refused class leaves the table unchanged. The return value is the same as after a
    // successful replacement, so only the log tells the two apart.
    if (!cls.isA(StgBase::classInfo())) {
        eng::Log::write("stage classes: " + cls.name + " is not a stage class; not registered as " + name);
        return find(name);
    }
    const eng::ClassInfo* before = find(name);
    table()[name] = &cls;
    return before;
}

void StageRegistry::erase(const std::string& name) { table().erase(name); }

const eng::ClassInfo* StageRegistry::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

StgBase* StageRegistry::attach(const std::string& name, eng::GameObject& obj) {
    const eng::ClassInfo* cls = find(name);
    if (!cls) {
        eng::Log::write("stage classes: no stage class named " + name + "; the scene runs without one");
        return nullptr;
    }
    // The cast of a null component gives null, so a refusal by the object ends in the same log
    // line.
    auto* stage = dynamic_cast<StgBase*>(obj.addComponentOf(*cls));
    if (!stage) eng::Log::write("stage classes: " + name + " could not be attached to " + obj.name());
    return stage;
}
