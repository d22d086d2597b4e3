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

#include "core/MyDT.h"            // button rewiring (MyMethod_setBm.cpp)
#include "engine/scene/Args.h"  // button rewiring (MyMethod_setBm.cpp)

class MyMethod {
public:
    // The list GetChildren returns. Its indexing is checked: an index past the end (a missing
    // parent gives an empty list) reads as the empty handle, with a log line, so code that
    // takes element 1 of a holder that was never built does nothing instead of crashing.
    class ChildList : public std::vector<eng::ObjRef> {
    public:
        using std::vector<eng::ObjRef>::vector;
        const eng::ObjRef& operator[](std::size_t i) const;
    };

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
    static ChildList GetChildren(eng::ObjRef goParent, bool activeObj);
    // Shows or hides the descendant at the path ("A/B") below the parent.
    static void ctrlChild(eng::ObjRef goParentObj, const std::string& strChildObjName, bool bAct);

    // Removing, hiding and showing by tag. Destroying and showing reach hidden objects too
    // ("every object with the tag"); hiding takes shown ones only, so a tagged object below a
    // hidden parent keeps its own flag and reappears with its parent.
    static void setDestroyObj(eng::ObjRef goObj);
    static void setDestroyTag(const std::string& strArg);
    static void setOffTag(const std::string& strArg);
    static void setOnTag(const std::string& strArg);

    // Tweens of every shown object with the tag (defined in MyMethod_widgets.cpp), each
    // followed by unloading unused resources. Objects without the tween are skipped.
    static void setTweenTag(const std::string& strArg);             // alpha: reset, enable
    static void setTweenLongTag(const std::string& strArg);         // alpha: new one, 1 to 0 in 5 s
    static void setTweenPTag(const std::string& strArg);            // position: reset, enable
    static void stopTweenPTag(const std::string& strArg);           // position: reset, disable
    static void resetTweenTag(const std::string& strArg);           // alpha: reset
    static void resetReverseTweenTag(const std::string& strArg);    // alpha: play backwards
    static void setPlayForwardTweenTag(const std::string& strArg);  // alpha: play forwards
    // Sprite colour white, alpha tween off, object shown or hidden by bScreen.
    static void tweenAlphaOFFObj(eng::ObjRef obj, bool bScreen);

    // Night tint. Night: the sprite on obj turns (140, 140, 210, 255) and every shown
    // "Light" object is hidden. Day: white, and every "Light" object, hidden ones included,
    // is shown again.
    static void changeNight(bool bNightNow, eng::ObjRef obj);
    static void changeNightObj(eng::ObjRef obj);

    // Rounds to iDigits decimal places, halves away from zero.
    static double ToHalfAdjust(double dValue, int iDigits);

    // --- Button rewiring (defined in MyMethod_setBm.cpp) ---
    // Rewires the button dispatcher on goTarget: method name, target kind, array (empty for
    // none) and wait flag. An empty name leaves the button as it was. The object must carry
    // a BtnMng; one without it is logged and left alone. The caller's variables are untouched.
    static void setBm(const eng::ObjRef& goTarget, std::string strFuncName, MyDT::EnumBtnTarget BtnTarget,
                      eng::Args strArrArg, bool bWait);
    // The same through the caller's variables; after rewiring, the name and array are
    // cleared and the wait flag set false (the target kind is left).
    static void setBmExec(const eng::ObjRef& goTarget, std::string& strFuncName, MyDT::EnumBtnTarget& BtnTarget,
                          eng::Args& strArrArg, bool& bWait);
    // --- end of button rewiring ---

private:
    static void setActiveTag(const std::string& tag, bool on);
};
