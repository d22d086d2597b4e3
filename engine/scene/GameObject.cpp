/*
 * Implements the object tree: activation, parenting, sibling order, path lookup, 2D transforms and
 * attached components. Parents and children are linked by handles that are resolved through the
 * World at each use, so loops here check for null. Activation is cached in flags that are pushed
 * down the tree on a change, while world transforms are computed from the local ones on every
 * call. Changes to activation, parent or components are then reported to the World.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace eng {

// Without a current world, every handle reads as null.
GameObject* ObjRef::get() const {
    auto* w = World::currentOrNull();
    return w ? w->objectAt(index_, gen_) : nullptr;
}

void GameObject::syncComponents() {
    const bool on = activeInHierarchy();
    for (auto& c : components_)
        if (c) c->hostActive_ = on;
}

void GameObject::refreshBelow() {
    syncComponents();
    // A destroyed object's children are destroyed with it, so only the own flags count here.
    const bool on = active_ && ancestorsActive_;
    for (auto& c : children_) {
        auto* g = c.get();
        // A child whose flag already matches has an up-to-date subtree, so the walk skips it.
        if (!g || g->ancestorsActive_ == on) continue;
        g->ancestorsActive_ = on;
        g->refreshBelow();
    }
}

void GameObject::setActive(bool on) {
    if (active_ == on || destroyed_) return;
    // The old state must be read before the flag changes, and the flags below must be settled
    // before the world hears of it, so that it can compare the two.
    bool was = activeInHierarchy();
    active_ = on;
    refreshBelow();
    World::current().activationChanged(*this, was);
}

void GameObject::setParent(ObjRef parent, bool worldPositionStays) {
    if (destroyed_) return;
    auto* p = parent.get();
    // Refuse cycles: an object cannot go below itself.
    for (auto* a = p; a; a = a->parent_.get())
        if (a == this) return;
    // World position, scale and activity depend on the ancestors, so they are taken before the old
    // parent is detached.
    Vec3 wp = worldPosition();
    Vec3 ws = lossyScale();
    bool was = activeInHierarchy();
    auto& w = World::current();
    w.detachFromParent(*this);
    w.attachToParent(*this, p ? parent : ObjRef{});
    if (worldPositionStays) {
        setWorldPosition(wp);
        Vec3 ps = p ? p->lossyScale() : Vec3{1, 1, 1};
        // Keeps the world scale: 2 under a parent of scale 4 becomes a local 0.5. A parent scale
        // of 0 cannot be divided out, so the wanted value is stored as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    w.activationChanged(*this, was);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::current().roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setAsLastSibling() {
    if (auto* p = parent_.get()) {
        auto it = std::find_if(p->children_.begin(), p->children_.end(), [&](auto& r) { return r.get() == this; });
        // Moves this entry to the end and keeps the others in order: moving B in [A, B, C] gives
        // [A, C, B]. An object without a parent is left where it is.
        if (it != p->children_.end()) std::rotate(it, it + 1, p->children_.end());
    }
}

void GameObject::setAsFirstSibling() {
    if (auto* p = parent_.get()) {
        auto it = std::find_if(p->children_.begin(), p->children_.end(), [&](auto& r) { return r.get() == this; });
        if (it != p->children_.end()) std::rotate(p->children_.begin(), it, it + 1);
    }
}

bool GameObject::isChildOf(ObjRef ancestor) const {
    auto* a = ancestor.get();
    if (!a) return false;
    // The walk starts at this object, so it counts as a child of itself.
    for (auto* p = this; p; p = p->parent_.get())
        if (p == a) return true;
    return false;
}

ObjRef GameObject::findChild(const std::string& path) const {
    const GameObject* cur = this;
    std::size_t start = 0;
    ObjRef hit;
    while (cur) {
        auto end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        hit = {};
        // The first live child with the name is taken, with no return to later ones: if two are
        // called "Window" and only the second holds "Ticket", "Window/Ticket" finds nothing.
        for (auto& c : cur->children_)
            if (auto* g = c.get(); g && g->name_ == part) { hit = c; break; }
        if (!hit || end == std::string::npos) return hit;
        cur = hit.get();
        start = end + 1;
    }
    return {};
}

ObjRef GameObject::root() const {
    const GameObject* cur = this;
    while (auto* p = cur->parent_.get()) cur = p;
    return cur->self_;
}

// World transform in 2D: scale, then turn about z, then move; parents apply outside.
Vec3 GameObject::worldPosition() const {
    Vec3 p = localPosition;
    // Each pass moves p one level outward. With a parent at (10, 0), scale 2, turned by 90
    // degrees, a local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    for (auto* a = parent_.get(); a; a = a->parent_.get()) {
        float rad = a->localEuler.z * 3.14159265358979f / 180.0f;
        float x = p.x * a->localScale.x, y = p.y * a->localScale.y;
        float c = std::cos(rad), s = std::sin(rad);
        p = {a->localPosition.x + x * c - y * s, a->localPosition.y + x * s + y * c,
             a->localPosition.z + p.z * a->localScale.z};
    }
    return p;
}

void GameObject::setWorldPosition(const Vec3& target) {
    auto* p = parent_.get();
    if (!p) {
        localPosition = target;
        return;
    }
    // Undoes the parent's steps in reverse order: subtract its position, turn back, divide by its
    // scale. For the parent above, (10, 2) leads back to (1, 0).
    Vec3 origin = p->worldPosition();
    Vec3 d = target - origin;
    float rad = -p->worldRotationZ() * 3.14159265358979f / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    Vec3 sc = p->lossyScale();
    // On an axis where the parent's scale is 0 no local value can reach the target, so 0 is used.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPosition = {div(d.x * c - d.y * s, sc.x), div(d.x * s + d.y * c, sc.y), div(d.z, sc.z)};
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (auto* a = parent_.get(); a; a = a->parent_.get())
        s = {s.x * a->localScale.x, s.y * a->localScale.y, s.z * a->localScale.z};
    return s;
}

float GameObject::worldRotationZ() const {
    float r = localEuler.z;
    for (auto* a = parent_.get(); a; a = a->parent_.get()) r += a->localEuler.z;
    return r;
}

Component* GameObject::addComponentOf(const ClassInfo& cls) {
    if (!cls.factory || destroyed_) return nullptr;
    auto c = cls.factory();
    Component* raw = c.get();
    // Owner, host and active flag must be set before the world registers or wakes the component,
    // since its hooks may call object().
    raw->owner_ = self_;
    raw->host_ = this;
    raw->hostActive_ = activeInHierarchy();
    components_.push_back(std::move(c));
    auto& w = World::current();
    w.registerComponent(*raw);
    // Objects being built from a file are woken once the whole tree is wired.
    if (!building_ && activeInHierarchy()) w.awakeTree(self_);
    return raw;
}

Component* GameObject::componentBySerial(std::uint64_t serial) const {
    // A destroyed component may still sit in the list, but is reported as missing.
    for (auto& c : components_)
        if (c && c->serial() == serial) return c->isDestroyed() ? nullptr : c.get();
    return nullptr;
}

}  // namespace eng
