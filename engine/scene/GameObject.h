#pragma once
// A scene object: name, tag, own active flag, parent and ordered children, local transform
// and components. Objects are owned by the world and reached through ObjRef handles.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace eng {

class GameObject {
public:
    GameObject(std::string name, ObjRef self) : name_(std::move(name)), self_(self) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return active_; }
    // Known without walking the parents: the ancestors' part is kept current whenever an
    // object is shown, hidden or moved to another parent.
    bool activeInHierarchy() const { return !destroyed_ && active_ && ancestorsActive_; }
    void setActive(bool on);

    ObjRef ref() const { return self_; }
    ObjRef parent() const { return parent_; }
    const std::vector<ObjRef>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    ObjRef child(std::size_t i) const { return i < children_.size() ? children_[i] : ObjRef{}; }
    // Re-parents under `parent` (empty: to the scene's roots), appended as the last child.
    // With worldPositionStays the world position and scale are kept, else the local ones.
    void setParent(ObjRef parent, bool worldPositionStays = false);
    int siblingIndex() const;
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isChildOf(ObjRef ancestor) const;
    // Below this object by child names ("Window/Label1"), shown or hidden.
    ObjRef findChild(const std::string& path) const;
    ObjRef root() const;

    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localEuler{};  // degrees; only z turns on screen
    Vec3 worldPosition() const;
    void setWorldPosition(const Vec3& p);
    Vec3 lossyScale() const;
    float worldRotationZ() const;

    // Components.
    template <class T>
    T* addComponent() { return static_cast<T*>(addComponentOf(T::classInfo())); }
    Component* addComponentOf(const ClassInfo& cls);
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants in tree order; hidden ones only with includeHidden.
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const {
        auto all = getComponentsInChildren<T>(includeHidden);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> out;
        collect<T>(out, includeHidden);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* componentBySerial(std::uint64_t serial) const;

    bool persistent() const { return persistent_; }
    bool isDestroyed() const { return destroyed_; }

private:
    friend class World;
    friend class SceneLoader;
    // Passes this object's activeInHierarchy to its components and down to every descendant.
    void refreshBelow();
    void syncComponents();
    template <class T>
    void collect(std::vector<T*>& out, bool includeHidden) const {
        if (!includeHidden && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& c : children_)
            if (auto* g = c.get()) g->collect<T>(out, includeHidden);
    }

    std::string name_;
    std::string tag_;
    ObjRef self_;
    ObjRef parent_;
    std::vector<ObjRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool ancestorsActive_ = true;  // every ancestor's own flag is on
    bool persistent_ = false;
    bool destroyed_ = false;
    bool building_ = false;  // set by the loader while the tree is built and wired
};

template <class T>
T* Component::getComponent() const {
    auto* o = owner_.get();
    return o ? o->getComponent<T>() : nullptr;
}

template <class T>
CompRef<T>::CompRef(T* c) {
    if (c) {
        obj_ = c->gameObject();
        serial_ = c->serial();
    }
}

template <class T>
T* CompRef<T>::get() const {
    auto* o = obj_.get();
    if (!o || serial_ == 0) return nullptr;
    auto* c = o->componentBySerial(serial_);
    return c ? static_cast<T*>(c) : nullptr;
}

}  // namespace eng
