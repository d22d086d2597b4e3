/*
 * Both setters write straight into the object's localPosition, and a null reference is skipped.
 */
#include "core/TransformExtension.h"

#include "engine/scene/GameObject.h"

void TransformExtension::SetLocalPositionX(eng::ObjRef obj, float x) {
    if (obj) obj->localPosition.x = x;
}

void TransformExtension::SetLocalPositionY(eng::ObjRef obj, float y) {
    if (obj) obj->localPosition.y = y;
}
