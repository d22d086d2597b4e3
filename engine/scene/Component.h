#pragma once
// The base of every component: behaviour attached to a scene object. The world calls its
// hooks (awake, start, update, enable/disable, destroy, pause, quit) and reaches its named
// members by messages, routines started by name and delayed calls.
#include <cstdint>
#include <string>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng {

class GameObject;
class World;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const ClassInfo& classInfo();
    virtual const ClassInfo& info() const { return classInfo(); }

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    ObjRef gameObject() const { return owner_; }
    GameObject& object() const;  // the owner; only while the component is alive
    std::uint64_t serial() const { return serial_; }
    bool isDestroyed() const { return destroyed_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return !destroyed_ && enabled_ && hostActive_; }
    bool isStarted() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Timed routines of this component.
    RoutineHandle startRoutine(const std::string& name, Arg arg = {});
    RoutineHandle startRoutine(Routine r, std::string name = {});
    // A routine of several parameters by name: startRoutineWith("scGoToResult", 2, 5). The
    // name is looked up like any routine (the object's class first), so a derived class's
    // routine of that name, registered in its own table, replaces the base's.
    template <class... A>
    RoutineHandle startRoutineWith(const std::string& name, const A&... a) {
        static_assert(sizeof...(A) >= 2, "a routine of one argument: startRoutine(name, value)");
        return startRoutine(name, Arg(packArgs(a...)));
    }
    void stopRoutine(const std::string& name);
    void stopRoutine(RoutineHandle h);
    void stopAllRoutines();
    void stopAllRoutinesExcept(RoutineHandle keep);
    // The routine of this component whose step is running now (innermost), or none.
    RoutineHandle runningRoutine() const;

    // Delayed calls by name to members of this component that take no argument.
    void invoke(const std::string& name, double seconds);
    void invokeRepeating(const std::string& name, double seconds, double rate);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    // Calls a named member of this component only (not the whole object); false if none.
    bool callMember(const std::string& name, const Arg& arg = {});

private:
    friend class World;
    friend class SceneLoader;
    friend class GameObject;
    ObjRef owner_;
    // The owner's memory, valid for the component's whole life: an object's components are
    // released with it, and a component destroyed alone is released before its object.
    GameObject* host_ = nullptr;
    // The owner's activeInHierarchy, kept here by the owner whenever it changes, so that the
    // frame's update pass reads one component and nothing else.
    bool hostActive_ = false;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enableNotified_ = false;  // onEnable was called and onDisable not yet
};

}  // namespace eng
