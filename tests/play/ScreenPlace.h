#pragma once
// Where an object lies on the screen, for the plays that check what a player can see and
// tap: its position in interface pixels (centre origin, y up) and boxes around it.
#include "engine/scene/GameObject.h"

namespace screenplace {

struct Box {
    float l, r, b, t;
    bool overlaps(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
    bool onScreen() const { return l >= -270 && r <= 270 && b >= -479.5f && t <= 479.5f; }
};

// The sum of the local positions up to the root (the interface has no rotation or scale).
inline eng::Vec3 worldPos(const eng::ObjRef& o) {
    eng::Vec3 p{0, 0, 0};
    for (eng::ObjRef at = o; at; at = at->parent()) {
        p.x += at->localPosition.x;
        p.y += at->localPosition.y;
    }
    return p;
}

inline Box around(const eng::ObjRef& o, float width, float height) {
    const eng::Vec3 p = worldPos(o);
    return {p.x - width / 2, p.x + width / 2, p.y - height / 2, p.y + height / 2};
}

}  // namespace screenplace
