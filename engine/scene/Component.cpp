/*
 * Passes a component's requests for routines and delayed calls to the current world, giving itself
 * as the owner. The component keeps only its flags and identity here, so most of these calls need
 * a live World.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace eng {

// Written by hand because this is the root: it has no base, no factory and no describe(), and
// every walk up the base pointers ends here.
const ClassInfo& Component::classInfo() {
    static const ClassInfo ci = [] {
        ClassInfo c;
        c.name = "Component";
        return c;
    }();
    return ci;
}

GameObject& Component::object() const {
    auto* o = owner_.get();
    if (!o) throw std::logic_error("component " + info().name + " has no live object");
    return *o;
}

void Component::setEnabled(bool on) {
    // Setting the same value again must not notify the world a second time.
    if (enabled_ == on) return;
    enabled_ = on;
    // With no world, the flag still changes but nobody is told.
    if (auto* w = World::currentOrNull()) w->componentEnableChanged(*this);
}

RoutineHandle Component::startRoutine(const std::string& name, Arg arg) {
    return World::current().startRoutineByName(*this, name, arg);
}

RoutineHandle Component::startRoutine(Routine r, std::string name) {
    return World::current().startRoutine(*this, std::move(r), std::move(name));
}

// A name limits the stop to routines of that name; null, as in stopAllRoutines, covers all of this
// component's. cancelInvoke and isInvoking follow the same pattern.
void Component::stopRoutine(const std::string& name) { World::current().stopRoutines(*this, &name); }
void Component::stopRoutine(RoutineHandle h) { World::current().stopRoutine(h); }
void Component::stopAllRoutines() { World::current().stopRoutines(*this, nullptr); }
void Component::stopAllRoutinesExcept(RoutineHandle keep) { World::current().stopRoutinesExcept(*this, keep); }

RoutineHandle Component::runningRoutine() const {
    World& w = World::current();
    RoutineHandle h = w.currentRoutine();
    // The running step may belong to another component, in which case this one has none.
    return h && w.routineOwner(h) == this ? h : RoutineHandle{};
}

void Component::invoke(const std::string& name, double seconds) {
    World::current().invoke(*this, name, seconds, -1);
}

void Component::invokeRepeating(const std::string& name, double seconds, double rate) {
    World::current().invoke(*this, name, seconds, rate);
}

void Component::cancelInvoke(const std::string& name) { World::current().cancelInvokes(*this, &name); }
void Component::cancelInvoke() { World::current().cancelInvokes(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return World::current().isInvoking(*this, &name); }
bool Component::isInvoking() const { return World::current().isInvoking(*this, nullptr); }

bool Component::callMember(const std::string& name, const Arg& arg) {
    return World::callMember(*this, name, arg);
}

}  // namespace eng
