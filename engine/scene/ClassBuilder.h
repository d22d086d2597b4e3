/*
 * Turns member pointers into closures that can be called by name on a plain Component reference.
 * makeClassInfo creates the table, links it to the base class's and passes a ClassBuilder to the
 * class's describe(), whose calls fill the member and field maps. The closures cast the component
 * back to T, so they may only be run on a T or a class derived from it. The helpers in detail map
 * parameter types to argument kinds, unpack text arguments and convert JSON values.
 */
#pragma once
// Fills a component class's tables: named methods and routines, and settable fields.
//
//   void AppManager::describe(eng::ClassBuilder<AppManager>& b) {
//       b.field("strLoadScene", &AppManager::strLoadScene);
//       b.method("setMoveScene", &AppManager::setMoveSceneButton);
//       b.routine("scFadeOut", &AppManager::scFadeOut);
//   }
#include <charconv>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Math.h"

namespace eng {

namespace detail {

// Const and references are stripped first, so const std::string& counts as String. A type outside
// this list, such as double, stops the build at the registration that uses it.
template <class P>
constexpr ArgKind argKind() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, Args>) return ArgKind::Args;
    else if constexpr (std::is_same_v<D, ObjRef>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "unsupported argument type");
}

// The argument as the member's parameter type; an absent argument reads as the empty value.
template <class P>
std::remove_cvref_t<P> argAs(const Arg& a) {
    using D = std::remove_cvref_t<P>;
    // The match is on the exact type, with no conversion: an int held for a float parameter reads
    // as 0, not as its number.
    if (auto* v = std::get_if<D>(&a)) return *v;
    return D{};
}

// One element of a packed argument list read as a parameter of a routine of several
// parameters. False when the text does not read as that kind as a whole.
template <class D>
bool readPacked(const std::string& text, D& out) {
    if constexpr (std::is_same_v<D, std::string>) {
        out = text;
        return true;
    } else if constexpr (std::is_same_v<D, bool>) {
        const bool yes = text == "true" || text == "True" || text == "1";
        const bool no = text == "false" || text == "False" || text == "0";
        // out is written only for a recognised word; other text leaves it alone and reports
        // failure.
        if (yes || no) out = yes;
        return yes || no;
    } else if constexpr (std::is_same_v<D, int> || std::is_same_v<D, float>) {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        // from_chars stops at the first character it cannot use, so ptr == end refuses "12px" and,
        // for an int, "3.5". A number too large for the type is refused through ec.
        return !text.empty() && ec == std::errc() && ptr == end;
    } else {
        static_assert(sizeof(D) == 0, "a routine of several parameters takes int, float, bool or string");
    }
}

template <class D>
const char* packedKindName() {
    if constexpr (std::is_same_v<D, int>) return "an int";
    else if constexpr (std::is_same_v<D, float>) return "a float";
    else if constexpr (std::is_same_v<D, bool>) return "a bool";
    else return "a string";
}

// Reads every element of a packed list into the parameters; logs the first that is missing
// or of another kind.
template <class... Ds>
bool readAllPacked(const std::string& name, const Args& args, std::tuple<Ds...>& vals) {
    // The count is checked first because args[i] past the end gives empty text, which a string
    // parameter would accept as a real value.
    if (args.size() != sizeof...(Ds)) {
        Log::write("routine " + name + " takes " + std::to_string(sizeof...(Ds)) + " arguments, was given " +
                   std::to_string(args.size()) + "; not started");
        return false;
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        auto one = [&](std::size_t i, auto& out) {
            using D = std::remove_cvref_t<decltype(out)>;
            if (readPacked(args[i], out)) return true;
            Log::write("routine " + name + ": argument " + std::to_string(i + 1) + " \"" + args[i] + "\" is not " +
                       packedKindName<D>() + "; not started");
            return false;
        };
        // The fold runs from left to right and stops at the first failure, so one problem is
        // logged per start. Values read before it stay in vals, so the caller must not use them
        // after a false result.
        return (one(I, std::get<I>(vals)) && ...);
    }(std::index_sequence_for<Ds...>{});
}

// Only the matching specialization has a type member, so code must check value before naming it.
// IsVector below works the same way.
template <class>
struct IsCompRef : std::false_type {};
template <class U>
struct IsCompRef<CompRef<U>> : std::true_type { using type = U; };

template <class>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type { using type = U; };

// Plain value conversion from a file value; throws nlohmann::json::exception on a bad type.
template <class V>
V fromJson(const nlohmann::json& j);

template <class V>
V fromJson(const nlohmann::json& j) {
    // The branch is picked at compile time from V. Enum fields are read as an int and cast, so a
    // file holds the number and not the enumerator's name.
    if constexpr (std::is_same_v<V, bool>) return j.get<bool>();
    else if constexpr (std::is_enum_v<V>) return static_cast<V>(j.get<int>());
    else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> ||
                       std::is_same_v<V, double> || std::is_same_v<V, std::string>) {
        // The JSON library would also turn true into 1 for an int or float, which this check
        // refuses. A fraction still counts as a number, so 2.7 read into an int becomes 2.
        if constexpr (!std::is_same_v<V, std::string>)
            if (!j.is_number()) throw std::invalid_argument("a number is expected");
        return j.get<V>();
    } else if constexpr (std::is_same_v<V, Args>) return Args(j.get<std::vector<std::string>>());
    else if constexpr (std::is_same_v<V, Vec2>) {
        auto v = j.get<std::vector<float>>();
        if (v.size() != 2) throw std::invalid_argument("two numbers are expected");
        return Vec2{v[0], v[1]};
    } else if constexpr (std::is_same_v<V, Vec3>) {
        auto v = j.get<std::vector<float>>();
        if (v.size() < 2 || v.size() > 3) throw std::invalid_argument("two or three numbers are expected");
        // z may be left out: [3, 4] gives (3, 4, 0).
        return Vec3{v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
    } else if constexpr (std::is_same_v<V, Color>) {
        // Colours are written with 8-bit channels: [r, g, b] or [r, g, b, a].
        auto v = j.get<std::vector<float>>();
        if (v.size() < 3 || v.size() > 4) throw std::invalid_argument("three or four channels are expected");
        // Channels are scaled to 0..1 and a missing alpha means opaque: [255, 51, 0] gives (1,
        // 0.2, 0, 1).
        return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v.size() > 3 ? v[3] / 255.0f : 1.0f};
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) throw std::invalid_argument("a list is expected");
        V out;
        // Elements are converted one by one with the same rules, and one bad element throws, so no
        // partial list is returned.
        for (auto& e : j) out.push_back(fromJson<typename IsVector<V>::type>(e));
        return out;
    } else {
        static_assert(sizeof(V) == 0, "unsupported field type");
    }
}

// Decides whether field() wires a member from found objects or converts it from JSON. A list is
// judged by its element type.
template <class V>
constexpr bool isRefType() {
    if constexpr (std::is_same_v<V, ObjRef> || IsCompRef<V>::value) return true;
    else if constexpr (IsVector<V>::value) return isRefType<typename IsVector<V>::type>();
    else return false;
}

template <class R>
R refFrom(ObjRef o) {
    if constexpr (std::is_same_v<R, ObjRef>) return o;
    else {
        using U = typename IsCompRef<R>::type;
        // A missing object, or one without a U component, hands R a null pointer instead of
        // failing.
        auto* g = o.get();
        return R(g ? g->template getComponent<U>() : nullptr);
    }
}

template <class R>
const ClassInfo* componentClassOf() { return &IsCompRef<R>::type::classInfo(); }

// Returns a function to call later, not the ClassInfo itself. Calling classInfo() at once for a
// class that refers to its own kind would re-enter the static still being initialized, which is
// undefined behaviour. A plain ObjRef gives null, as it names no component class.
template <class R>
constexpr auto refComponentType() -> const ClassInfo* (*)() {
    if constexpr (IsCompRef<R>::value) return &componentClassOf<R>;
    else return nullptr;
}

}  // namespace detail

// Works on a ClassInfo owned by the caller, so a builder must not outlive it; makeClassInfo keeps
// both as locals.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& ci) : ci_(ci) {}

    // C is deduced apart from T because the address of an inherited method has the base class's
    // type. The assert then admits T and its bases and refuses unrelated classes.
    template <class C>
    void method(const std::string& name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        Member m;
        m.call = [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); };
        // Adds to the list under this name, so overloads with and without an argument can stand
        // side by side in registration order.
        ci_.members[name].push_back(std::move(m));
    }
    template <class C, class P>
    void method(const std::string& name, void (C::*fn)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        Member m;
        m.param = detail::argKind<P>();
        m.call = [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(detail::argAs<P>(a)); };
        ci_.members[name].push_back(std::move(m));
    }
    template <class C>
    void routine(const std::string& name, Routine (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        Member m;
        m.isRoutine = true;
        m.routine = [fn](Component& c, const Arg&) { return (static_cast<T&>(c).*fn)(); };
        ci_.members[name].push_back(std::move(m));
    }
    template <class C, class P>
    void routine(const std::string& name, Routine (C::*fn)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        // A coroutine stores a reference parameter as a reference. The temporary made by argAs is
        // gone once the call returns, so a routine resuming after a wait would read a dead object.
        static_assert(!std::is_reference_v<P>, "routines take their argument by value");
        Member m;
        m.isRoutine = true;
        m.param = detail::argKind<P>();
        m.routine = [fn](Component& c, const Arg& a) { return (static_cast<T&>(c).*fn)(detail::argAs<P>(a)); };
        ci_.members[name].push_back(std::move(m));
    }

    // A routine of two or more parameters. Started by name with its arguments packed into one
    // string array (Component::startRoutineWith does the packing), each element read back as
    // its parameter's kind; a missing element or one of another kind refuses the start with a
    // log line naming the argument and the kind it needs.
    template <class C, class P1, class P2, class... Ps>
    void routine(const std::string& name, Routine (C::*fn)(P1, P2, Ps...)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(!std::is_reference_v<P1> && !std::is_reference_v<P2> && (!std::is_reference_v<Ps> && ...),
                      "routines take their arguments by value");
        Member m;
        m.isRoutine = true;
        // The kind is Args whatever the real parameters are, since they arrive as packed text:
        // startRoutineWith("scGoToResult", 2, 5) sends {"2", "5"}, and the closure reads back the
        // ints 2 and 5.
        m.param = ArgKind::Args;
        m.routine = [fn, name](Component& c, const Arg& a) -> Routine {
            std::tuple<std::remove_cvref_t<P1>, std::remove_cvref_t<P2>, std::remove_cvref_t<Ps>...> vals;
            const Args* packed = std::get_if<Args>(&a);
            // An argument of another kind counts as an empty list, which fails the count check, so
            // an empty Routine is returned and the member function is never called.
            if (!detail::readAllPacked(name, packed ? *packed : Args{}, vals)) return Routine{};
            // vals ends with this call, but the parameters are values, so the coroutine holds its
            // own copies.
            return std::apply([&](auto&... v) { return (static_cast<T&>(c).*fn)(v...); }, vals);
        };
        ci_.members[name].push_back(std::move(m));
    }

    // Fills one of two sets of closures: applyRefs for references and lists of them, or check and
    // apply for plain values. Code using a FieldInfo must look at isReference first, because the
    // other set stays empty.
    template <class C, class V>
    void field(const std::string& name, V C::*ptr) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        if constexpr (detail::isRefType<V>()) {
            f.isReference = true;
            if constexpr (detail::IsVector<V>::value) {
                using R = typename detail::IsVector<V>::type;
                f.isList = true;
                f.componentType = detail::refComponentType<R>();
                f.applyRefs = [ptr](Component& c, const std::vector<ObjRef>& objs) {
                    // The new list replaces the old one and keeps one entry per object, even where
                    // the component is missing, so positions still match objs.
                    V out;
                    for (auto& o : objs) out.push_back(detail::refFrom<R>(o));
                    static_cast<T&>(c).*ptr = std::move(out);
                };
            } else {
                f.componentType = detail::refComponentType<V>();
                f.applyRefs = [ptr](Component& c, const std::vector<ObjRef>& objs) {
                    // Only the first object is used, and an empty list clears the reference.
                    static_cast<T&>(c).*ptr = detail::refFrom<V>(objs.empty() ? ObjRef{} : objs[0]);
                };
            }
        } else {
            // Runs the same conversion as apply and drops the result, so the two accept the same
            // values. The exception's text becomes the reported problem.
            f.check = [](const nlohmann::json& j) -> std::string {
                try {
                    (void)detail::fromJson<V>(j);
                    return {};
                } catch (const std::exception& e) {
                    return e.what();
                }
            };
            // The conversion comes before the assignment, so a bad value throws to the caller and
            // leaves the field unchanged.
            f.apply = [ptr](Component& c, const nlohmann::json& j) {
                static_cast<T&>(c).*ptr = detail::fromJson<V>(j);
            };
        }
        // Unlike members, a field name has a single entry, so registering it again replaces the
        // earlier one.
        ci_.fields[name] = std::move(f);
    }

private:
    ClassInfo& ci_;
};

template <class T>
ClassInfo makeClassInfo(const char* name) {
    ClassInfo ci;
    ci.name = name;
    if constexpr (!std::is_same_v<T, Component>) {
        // Asking for the base's table builds it first if needed. It is a static, so the pointer
        // stays valid.
        ci.base = &T::BaseClass::classInfo();
        ci.hasUpdate = T::overridesUpdate();
    }
    // Without a factory, GameObject::addComponentOf returns null for the class.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        ci.factory = [] { return std::unique_ptr<Component>(new T()); };
    ClassBuilder<T> b(ci);
    // Inherited names need no second registration, because lookups go on through base.
    T::describe(b);
    return ci;
}

}  // namespace eng
