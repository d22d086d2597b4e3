// The soft ground: strokes, the dug pictures and the spot that gives item58.
#include "chapters/common/Ch45Ground.h"

#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "engine/scene/Args.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace {

eng::ObjRef child(const eng::ObjRef& zoom, const char* path) { return zoom ? zoom->findChild(path) : eng::ObjRef{}; }

// The spot no longer digs: the next tap on it gains item58.
void offerItem(const eng::ObjRef& zoom) {
    MyMethod::setBm(child(zoom, "tap_ZmGround"), "ctrlGetItem", MyDT::EnumBtnTarget::SceneManager,
                    eng::Args{"item58", ""}, false);
}

// A dug picture shown as it ends up, without its fade.
void showDug(const eng::ObjRef& picture) {
    if (auto* tween = sceneops::comp<eng::TweenAlpha>(picture)) tween->setEnabled(false);
    if (auto* widget = sceneops::comp<eng::Widget>(picture)) widget->color = eng::Color::from8(255, 255, 255, 255);
    sceneops::show(picture, true);
}

}  // namespace

void Ch45Ground::restore(const eng::ObjRef& goZoom, bool bItemHeld) const {
    if (bItemHeld) {
        sceneops::show(child(goZoom, "tap_ZmGround"), false);
    } else if (iDigNo == 1) {
        showDug(child(goZoom, "Ground1"));
    } else if (iDigNo == 2) {
        showDug(child(goZoom, "Ground2"));
        offerItem(goZoom);
    }
}

void Ch45Ground::dig(const eng::ObjRef& goZoom) {
    ++iDigNo;
    if (iDigNo == 1) {
        sceneops::playSound("nuno");
        sceneops::show(child(goZoom, "Ground1"), true);
    } else if (iDigNo == 2) {
        sceneops::playSound("nuno");
        sceneops::show(child(goZoom, "Ground2"), true);
        offerItem(goZoom);
    }
}

eng::Routine Ch45Ground::afterStroke(StgBase& stage) {
    stage.setAllNotActive(true);
    co_await eng::seconds(1.0);
    stage.setAllNotActive(false);
}
