#pragma once
// Static helpers that screens use to build their interface: instantiating templates under
// the scene's layer holders (tags "Top", "Middle", "Bottom"), acting on groups of objects by
// tag, and the night tint of backgrounds. They keep no state.
//
// Every removal helper unloads unused resources afterwards, so closing a pop-up or clearing
// a group frees its pictures at once.
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

class MyMethod {
public:
    // Creating and placing.
    // A new object from the template at the resource path; empty (logged) when there is none.
    static eng::ObjRef setInstantiate(const std::string& path);
    // setInstantiate(path) into goObj, then re-parented under the object tagged setPos with
    // setParrent. Returns goObj.
    static eng::ObjRef setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj);
    static void setObj(const std::string& path, const std::string& setPos);
    // Makes goChild a child of goParrent at local scale (1, 1, 1), keeping the local position
    // numbers it had before the move. A missing child or parent changes nothing (logged).
    static void setParrent(eng::ObjRef& goChild, eng::ObjRef& goParrent);
    // Makes it a child, then sets the given local scale and position.
    static void setParrent(eng::ObjRef& goChild, eng::ObjRef& goParrent, float scaleX, float scaleY,
                           float scaleZ, float posX, float posY, float posZ);
    static void setLocalPosition(eng::ObjRef& obj, float x, float y, float z);
    static void setLocalScale(eng::ObjRef& obj, float x, float y, float z);
    // Rotation in world space from Euler angles in degrees.
    static void setLocalRotate(eng::ObjRef& obj, float x, float y, float z);
    // The parent followed by its descendants, depth first; hidden descendants (with their
    // subtrees) only when activeObj is true. Empty when the parent does not exist.
    static std::vector<eng::ObjRef> GetChildren(eng::ObjRef goParent, bool activeObj);
    // Shows or hides the descendant at the path ("A/B") below the parent.
    static void ctrlChild(eng::ObjRef goParentObj, const std::string& strChildObjName, bool bAct);

    // Removing, hiding and showing by tag. Destroying and showing reach hidden objects too
    // ("every object with the tag"); hiding takes shown ones only, so a tagged object below a
    // hidden parent keeps its own flag and reappears with its parent.
    static void setDestroyObj(eng::ObjRef goObj);
    static void setDestroyTag(const std::string& strArg);
    static void setOffTag(const std::string& strArg);
    static void setOnTag(const std::string& strArg);

    // Rounds to iDigits decimal places, halves away from zero.
    static double ToHalfAdjust(double dValue, int iDigits);

private:
    static void setActiveTag(const std::string& tag, bool on);
};
