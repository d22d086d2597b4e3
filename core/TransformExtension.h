#pragma once
// One-axis setters of an object's local position.
#include "engine/scene/Handle.h"

class TransformExtension {
public:
    // Sets x of the local position, keeping y and z (nothing for a missing object).
    static void SetLocalPositionX(eng::ObjRef obj, float x);
    // Sets y of the local position, keeping x and z.
    static void SetLocalPositionY(eng::ObjRef obj, float y);
};
