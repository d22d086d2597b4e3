#pragma once
// Per-class tables of named members and settable fields, and the registry of component
// classes by name. Lookups search the object's actual class first, then its bases, so a
// derived class's member of the same name replaces the base's.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Args.h"
#include "engine/scene/Handle.h"

namespace eng {

class Component;
class Routine;

// The one argument a message, a delayed call or a routine started by name can carry.
using Arg = std::variant<std::monostate, int, float, bool, std::string, Args, ObjRef>;
enum class ArgKind { None, Int, Float, Bool, String, Args, Object };
ArgKind argKindOf(const Arg& a);
const char* argKindName(ArgKind k);  // "no argument", "an int", ... for log lines

struct Member {
    ArgKind param = ArgKind::None;
    bool isRoutine = false;
    std::function<void(Component&, const Arg&)> call;        // methods
    std::function<Routine(Component&, const Arg&)> routine;  // timed routines
};

// A field that scene and template files can set.
struct FieldInfo {
    // Plain values: checks a file value (empty result = fine, else the problem) and applies it.
    std::function<std::string(const nlohmann::json&)> check;
    std::function<void(Component&, const nlohmann::json&)> apply;
    // References: set from objects found by path after the tree is built.
    bool isReference = false;
    bool isList = false;
    // For component references: the referenced class, asked for lazily so that a class may
    // hold references to its own kind while its tables are being built.
    const struct ClassInfo* (*componentType)() = nullptr;
    std::function<void(Component&, const std::vector<ObjRef>&)> applyRefs;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract classes
    std::map<std::string, std::vector<Member>> members;
    std::map<std::string, FieldInfo> fields;
    // The class (or a base below Component) overrides update(): only such components are
    // visited by the frame's update pass.
    bool hasUpdate = false;

    // The overloads of a name on the nearest class that has it, or null.
    const std::vector<Member>* findMembers(const std::string& name) const;
    const FieldInfo* findField(const std::string& name) const;
    bool isA(const ClassInfo& other) const;
};

class ClassRegistry {
public:
    static void add(const ClassInfo& info);
    static const ClassInfo* find(const std::string& name);
};

template <class T>
class ClassBuilder;

template <class T>
ClassInfo makeClassInfo(const char* name);

template <class T>
void registerClass() { ClassRegistry::add(T::classInfo()); }

}  // namespace eng

// Declares the class tables of a component class. Put it first in the class body.
#define ENG_COMPONENT(T, Base)                                            \
public:                                                                   \
    using BaseClass = Base;                                               \
    static const ::eng::ClassInfo& classInfo();                           \
    const ::eng::ClassInfo& info() const override { return classInfo(); } \
    static void describe(::eng::ClassBuilder<T>& b);                      \
    static constexpr bool overridesUpdate() {                             \
        return !std::is_same_v<decltype(&T::update), void (::eng::Component::*)()>; \
    }                                                                     \
                                                                          \
private:

// Defines the class tables; put it in the class's source file beside describe().
#define ENG_DEFINE_COMPONENT(T)                                                 \
    const ::eng::ClassInfo& T::classInfo() {                                    \
        static const ::eng::ClassInfo ci = ::eng::makeClassInfo<T>(#T);         \
        return ci;                                                              \
    }
