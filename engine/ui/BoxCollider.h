#pragma once
// The tap area of a button or a blocker: a box of `size` around the object's position plus
// `center`, both scaled with the object. Only a collider that is enabled on a shown object
// is hit; switching the component off makes taps pass through it.
#include "engine/scene/ClassBuilder.h"

namespace eng {

class BoxCollider : public Component {
    ENG_COMPONENT(BoxCollider, Component)
public:
    Vec2 size{100, 100};
    Vec2 center{};
};

}  // namespace eng
