#pragma once
// Marks the interface camera: the virtual screen's centre shows the camera object's world
// position, so moving the object (a shake) moves everything drawn, and taps are turned into
// interface-world coordinates through it.
#include "engine/scene/ClassBuilder.h"

namespace eng {

class UICamera : public Component {
    ENG_COMPONENT(UICamera, Component)
};

}  // namespace eng
