/*
 * Answers questions about class tables by walking from a class up its base pointers until one
 * matches or the chain ends. It also names argument kinds for logs and keeps the map from class
 * names to tables.
 */
#include "engine/scene/ClassInfo.h"

#include <unordered_map>

#include "engine/scene/Log.h"

namespace eng {

// The numbers are positions in the Arg variant, where 0 is the empty state. Reordering Arg means
// changing them too.
ArgKind argKindOf(const Arg& a) {
    switch (a.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Bool;
        case 4: return ArgKind::String;
        case 5: return ArgKind::Args;
        case 6: return ArgKind::Object;
        default: return ArgKind::None;
    }
}

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Bool: return "a bool";
        case ArgKind::String: return "a string";
        case ArgKind::Args: return "a string array";
        case ArgKind::Object: return "an object";
        default: return "no argument";
    }
}

// The nearest class with the name hides the base's whole list, including overloads that take
// another argument.
const std::vector<Member>* ClassInfo::findMembers(const std::string& n) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        auto it = c->members.find(n);
        if (it != c->members.end()) return &it->second;
    }
    return nullptr;
}

const FieldInfo* ClassInfo::findField(const std::string& n) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        auto it = c->fields.find(n);
        if (it != c->fields.end()) return &it->second;
    }
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

namespace {
std::unordered_map<std::string, const ClassInfo*>& registry() {
    // Created on first use, so classes may register during static initialization in any order.
    static std::unordered_map<std::string, const ClassInfo*> r;
    return r;
}
}  // namespace

// Keeps only a pointer, so info must stay alive; a repeated name replaces the earlier entry.
void ClassRegistry::add(const ClassInfo& info) { registry()[info.name] = &info; }

const ClassInfo* ClassRegistry::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

}  // namespace eng
