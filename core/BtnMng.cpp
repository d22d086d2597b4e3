#include "core/BtnMng.h"

#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(BtnMng)

void BtnMng::describe(eng::ClassBuilder<BtnMng>& b) {
    b.field("strFuncName", &BtnMng::strFuncName);
    b.field("strArrArg", &BtnMng::strArrArg);
    b.field("BtnTarget", &BtnMng::BtnTarget);
    b.field("strTOName", &BtnMng::strTOName);
    b.field("bWait", &BtnMng::bWait);
    b.field("fWaitSecond", &BtnMng::fWaitSecond);
    b.field("bBtnActCommonFlg", &BtnMng::bBtnActCommonFlg);
    b.field("bGameMode", &BtnMng::bGameMode);
    b.field("bAppMode", &BtnMng::bAppMode);
    b.field("bIsHover", &BtnMng::bIsHover);
    b.field("test", &BtnMng::test);
    b.method("OnClick", &BtnMng::OnClick);
    b.routine("scOnClick", &BtnMng::scOnClick);
}

void BtnMng::OnClick() {
    if (bBtnActCommonFlg || strFuncName.empty()) return;
    eng::ObjRef found;
    if (findTarget(found)) goTarget = found;  // an unknown kind keeps the last target
    if (!goTarget) return;
    if (bWait) startRoutine("scOnClick");
    else sendToTarget();
    bBtnActCommonFlg = false;
}

eng::Routine BtnMng::scOnClick() {
    co_await eng::seconds(fWaitSecond);
    // Name, array and target as they are now: a rewire during the wait changes what is sent.
    sendToTarget();
}

bool BtnMng::findTarget(eng::ObjRef& out) const {
    auto& w = eng::world();
    // Tags: shown objects only, as a tap can only mean the live manager of the scene.
    switch (BtnTarget) {
        case MyDT::EnumBtnTarget::AppManager: out = w.findWithTag("AppManager"); return true;
        case MyDT::EnumBtnTarget::SceneManager: out = w.findWithTag("SceneManager"); return true;
        case MyDT::EnumBtnTarget::SocialManager: out = w.findWithTag("SocialManager"); return true;
        case MyDT::EnumBtnTarget::Other: out = w.find(strTOName); return true;
        case MyDT::EnumBtnTarget::Self: out = gameObject(); return true;
        case MyDT::EnumBtnTarget::Parrent: out = object().parent(); return true;
        case MyDT::EnumBtnTarget::BgScript: out = w.findWithTag("BgScript"); return true;
    }
    return false;
}

void BtnMng::sendToTarget() {
    // A receiver is required: a target without the method gets an engine log line.
    if (strArrArg.empty()) eng::world().sendMessage(goTarget, strFuncName);
    else eng::world().sendMessage(goTarget, strFuncName, strArrArg);
}
