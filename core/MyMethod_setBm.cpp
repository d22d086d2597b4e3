// Button rewiring helpers of MyMethod, kept apart from the placing helpers.
#include "core/BtnMng.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

// The name, array and flag arrive by value, so the clearing done by setBmExec only reaches these
// copies.
void MyMethod::setBm(const eng::ObjRef& goTarget, std::string strFuncName, MyDT::EnumBtnTarget BtnTarget,
                     eng::Args strArrArg, bool bWait) {
    setBmExec(goTarget, strFuncName, BtnTarget, strArrArg, bWait);
}

void MyMethod::setBmExec(const eng::ObjRef& goTarget, std::string& strFuncName, MyDT::EnumBtnTarget& BtnTarget,
                         eng::Args& strArrArg, bool& bWait) {
    if (strFuncName.empty()) return;
    auto* btn = goTarget ? goTarget->getComponent<BtnMng>() : nullptr;
    if (!btn) {
        eng::Log::write("setBm: " + (goTarget ? "\"" + goTarget->name() + "\" has no BtnMng" : std::string("no button")) +
                        "; " + strFuncName + " not wired");
        // Leaves before the clearing below, so after a failure the caller's variables still hold
        // their values.
        return;
    }
    btn->strFuncName = strFuncName;
    btn->BtnTarget = BtnTarget;
    btn->strArrArg = strArrArg;
    btn->bWait = bWait;
    // Cleared last, once the button has its copies. A second call with the same variables then
    // returns at the empty-name test and changes no button.
    strFuncName.clear();
    strArrArg = {};
    bWait = false;
}
