#include "frontend/SSChara1.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/SceneOps.h"

ENG_DEFINE_COMPONENT(SSChara1)

void SSChara1::describe(eng::ClassBuilder<SSChara1>& b) {
    b.field("goFade2", &SSChara1::goFade2);
}

SideStoryPlan SSChara1::plan() const { return {70, "no", "gallery", false, 10}; }

namespace {

void setTweenDuration(const eng::ObjRef& obj, float seconds) {
    if (auto* tween = sceneops::comp<eng::TweenAlpha>(obj)) tween->duration = seconds;
}

}  // namespace

// The dark of talk 3 lifts when the script builds view 70 again (talk 4's end); a white veil
// and a second dark fall over talk 7, and both go at its row 15.
void SSChara1::setNextTalkOpt(const eng::Args& strArrArgs) {
    const std::string& talk = strArrArgs[0];
    const std::string& row = strArrArgs[1];
    if (talk == "3" && row == "7") {
        setTweenDuration(placeVeil("Common/BlackFadeOut", goFade, 90), 3.0f);
    } else if (talk == "7" && row == "1") {
        // The white veil takes goFade's place: whatever it still holds would be out of reach.
        eng::world().destroy(goFade);
        eng::ObjRef veil = placeVeil("Common/BlackFadeOut", goFade, 70);
        if (auto* tween = sceneops::comp<eng::TweenAlpha>(veil)) tween->setEnabled(false);
        if (auto* sprite = sceneops::comp<eng::Sprite>(veil)) sprite->color = eng::Color::from8(255, 255, 255, 70);
    } else if (talk == "7" && row == "12") {
        eng::world().destroy(goFade2);
        setTweenDuration(placeVeil("Common/BlackFadeOut", goFade2, 70), 3.0f);
    } else if (talk == "7" && row == "15") {
        removeTalkSevenVeils();
    }
}

// A skipped talk 7 never shows its row 15: its veils go with the talk's end all the same.
void SSChara1::setEndTalkOption(const eng::Args& strArrArg) {
    SideStoryStage::setEndTalkOption(strArrArg);
    if (strArrArg[0] == "7") removeTalkSevenVeils();
}

void SSChara1::removeTalkSevenVeils() {
    eng::world().destroy(goFade);
    eng::world().destroy(goFade2);
}

void SSChara1::setObjOpteBg70() { eng::world().destroy(goFade); }
