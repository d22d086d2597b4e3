#pragma once
// Button dispatch: a tap on the button's object ("OnClick" from the input system) sends the
// method name, with the string array as its one argument, to the target object, at once or
// after a wait. Templates fill the settings in; code rewires them with MyMethod::setBm.
#include <string>

#include "core/MyDT.h"
#include "engine/scene/ClassBuilder.h"

class BtnMng : public eng::Component {
    ENG_COMPONENT(BtnMng, eng::Component)
public:
    std::string strFuncName;
    eng::Args strArrArg;
    MyDT::EnumBtnTarget BtnTarget = MyDT::EnumBtnTarget::AppManager;
    std::string strTOName;
    bool bWait = false;
    float fWaitSecond = 0.5f;
    bool bBtnActCommonFlg = false;  // while set, taps are ignored; a dispatched tap clears it
    eng::ObjRef goTarget;           // the target found at the last tap

    // Present in templates; they change nothing.
    bool bGameMode = false;
    bool bAppMode = false;
    bool bIsHover = false;
    bool test = false;

    void OnClick();
    eng::Routine scOnClick();

private:
    // The target of the current kind; false for a kind outside the table.
    bool findTarget(eng::ObjRef& out) const;
    void sendToTarget();
};
