/*
 * Creates, places, searches, shows, hides and destroys scene objects for the screens. setObj
 * instantiates a template, finds the holder by tag and hands both to setParrent, while the tag
 * helpers apply one action to whatever the world's search returns. Empty handles are tested before
 * use, and several helpers log them, so a missing object does not stop a screen from being built.
 */
#include "core/MyMethod.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace {

void unloadUnused() { eng::world().resources().unloadUnused(); }

// Each child is added before its own children are visited. When activeObj is false, a hidden child
// ends the descent there, so its shown children are left out too.
void collectChildren(const eng::ObjRef& obj, bool activeObj, std::vector<eng::ObjRef>& out) {
    for (const auto& c : obj->children()) {
        if (!c || (!activeObj && !c->activeSelf())) continue;
        out.push_back(c);
        collectChildren(c, activeObj, out);
    }
}

}  // namespace

eng::ObjRef MyMethod::setInstantiate(const std::string& path) { return eng::world().instantiate(path); }

eng::ObjRef MyMethod::setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj) {
    // goObj is overwritten even on failure, when it becomes empty. If only the holder is missing,
    // the new object still exists and is returned; setParrent just logs it.
    goObj = setInstantiate(path);
    if (!goObj) return goObj;
    eng::ObjRef holder = eng::world().findWithTag(setPos);
    setParrent(goObj, holder);
    return goObj;
}

void MyMethod::setObj(const std::string& path, const std::string& setPos) {
    eng::ObjRef obj;
    setObj(path, setPos, obj);
}

void MyMethod::setParrent(eng::ObjRef& goChild, eng::ObjRef& goParrent) {
    if (!goChild || !goParrent) {
        eng::Log::write(std::string("MyMethod.setParrent: no ") + (goChild ? "parent" : "child") +
                        "; the object stays where it is");
        return;
    }
    // Read before the move and written back after it, so the same numbers now count from the new
    // parent.
    const eng::Vec3 pos = goChild->localPosition;
    goChild->setParent(goParrent);
    goChild->localScale = {1, 1, 1};
    goChild->localPosition = pos;
}

void MyMethod::setParrent(eng::ObjRef& goChild, eng::ObjRef& goParrent, float scaleX, float scaleY,
                          float scaleZ, float posX, float posY, float posZ) {
    if (!goChild || !goParrent) {
        eng::Log::write("MyMethod.setParrent: no child or parent; nothing moved");
        return;
    }
    goChild->setParent(goParrent);
    setLocalScale(goChild, scaleX, scaleY, scaleZ);
    setLocalPosition(goChild, posX, posY, posZ);
}

void MyMethod::setLocalPosition(eng::ObjRef& obj, float x, float y, float z) {
    if (obj) obj->localPosition = {x, y, z};
}

void MyMethod::setLocalScale(eng::ObjRef& obj, float x, float y, float z) {
    if (obj) obj->localScale = {x, y, z};
}

void MyMethod::setLocalRotate(eng::ObjRef& obj, float x, float y, float z) {
    if (!obj) return;
    // Only z turns on screen, so the world angle is the local one plus the parents' turn.
    const eng::ObjRef parent = obj->parent();
    const float parentZ = parent ? parent->worldRotationZ() : 0.0f;
    // To show 90 degrees below a parent turned by 30, the local z becomes 60. The result fits the
    // parent's turn at this moment; a later turn of the parent carries the object along.
    obj->localEuler = {x, y, z - parentZ};
}

// This hides the vector's own operator without being virtual, so access through a plain vector
// reference is unchecked.
const eng::ObjRef& MyMethod::ChildList::operator[](std::size_t i) const {
    // Static, so the returned reference stays valid after the call.
    static const eng::ObjRef none;
    if (i < size()) return std::vector<eng::ObjRef>::operator[](i);
    eng::Log::write("MyMethod.GetChildren: no entry " + std::to_string(i) + " in a list of " + std::to_string(size()));
    return none;
}

MyMethod::ChildList MyMethod::GetChildren(eng::ObjRef goParent, bool activeObj) {
    ChildList out;
    if (!goParent) return out;
    // The parent takes index 0 even when it is hidden, so its first collected child is element 1.
    out.push_back(goParent);
    collectChildren(goParent, activeObj, out);
    return out;
}

void MyMethod::ctrlChild(eng::ObjRef goParentObj, const std::string& strChildObjName, bool bAct) {
    eng::ObjRef child = goParentObj ? goParentObj->findChild(strChildObjName) : eng::ObjRef{};
    if (!child) {
        eng::Log::write("MyMethod.ctrlChild: no \"" + strChildObjName + "\" below " +
                        (goParentObj ? goParentObj->name() : std::string("a missing parent")));
        return;
    }
    child->setActive(bAct);
}

void MyMethod::setDestroyObj(eng::ObjRef goObj) {
    if (!goObj) return;
    eng::world().destroy(goObj);
    unloadUnused();
}

void MyMethod::setDestroyTag(const std::string& strArg) {
    for (auto& obj : eng::world().findAllWithTag(strArg, true)) eng::world().destroy(obj);
    // One unload after the loop serves the whole group.
    unloadUnused();
}

void MyMethod::setOffTag(const std::string& strArg) { setActiveTag(strArg, false); }

void MyMethod::setOnTag(const std::string& strArg) { setActiveTag(strArg, true); }

void MyMethod::setActiveTag(const std::string& tag, bool on) {
    // The flag serves as both search option and new state: true also finds hidden objects, which
    // showing needs.
    for (auto& obj : eng::world().findAllWithTag(tag, on))
        if (obj) obj->setActive(on);
    unloadUnused();
}

double MyMethod::ToHalfAdjust(double dValue, int iDigits) {
    const double p = std::pow(10.0, iDigits);
    // For 1.25 and one digit, floor(12.5 + 0.5) is 13, giving 1.3; for -1.25, ceil(-12.5 - 0.5) is
    // -13, giving -1.3.
    return dValue > 0 ? std::floor(dValue * p + 0.5) / p : std::ceil(dValue * p - 0.5) / p;
}
