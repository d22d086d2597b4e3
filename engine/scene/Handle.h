#pragma once
// Handles to scene objects and components. They read as empty once the object is gone:
// an object slot carries a generation that destroying bumps.
#include <cstdint>

namespace eng {

class GameObject;
class Component;

class ObjRef {
public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}
    ObjRef(std::uint32_t index, std::uint32_t gen) : index_(index), gen_(gen) {}

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }
    void reset() { index_ = 0; gen_ = 0; }
    // Same slot and generation: the same object (or both empty/stale alike).
    friend bool operator==(const ObjRef& a, const ObjRef& b) {
        bool ae = !a.valid(), be = !b.valid();
        if (ae || be) return ae && be;
        return a.index_ == b.index_ && a.gen_ == b.gen_;
    }
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return gen_; }

private:
    std::uint32_t index_ = 0;  // slot 0 is never used, so a default handle is empty
    std::uint32_t gen_ = 0;
};

// A component handle: the object it sits on and the component's serial number.
template <class T>
class CompRef {
public:
    CompRef() = default;
    CompRef(std::nullptr_t) {}
    CompRef(T* c);
    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }
    void reset() { obj_.reset(); serial_ = 0; }
    ObjRef object() const { return obj_; }

private:
    ObjRef obj_;
    std::uint64_t serial_ = 0;
};

}  // namespace eng
