/*
 * Brackets an answer routine: press marks the chosen button and blocks input, the caller waits,
 * then close removes the menu and lifts the block. Each press needs its close, or input stays
 * blocked.
 */
#include "chapters/common/AnswerMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenColor.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace answermenu {

void press(StgBase& stage, const std::string& answer) {
    sceneops::playSound("pikon2");
    // If no child matches the answer, no colour changes, but input is still blocked.
    eng::ObjRef button = stage.goQuestionMenu ? stage.goQuestionMenu->findChild("Ans" + answer) : eng::ObjRef{};
    if (auto* tween = sceneops::comp<eng::TweenColor>(button)) tween->setEnabled(true);
    stage.setAllNotActive(true);
}

void close(StgBase& stage) {
    if (stage.goZmBg) stage.resetBgZm(eng::Args{"SoundOff"});
    stage.setAllNotActive(false);
    eng::world().destroy(stage.goQuestionMenu);
    stage.goQuestionMenu.reset();
    if (GameManager* gm = stage.GC_GameManager.get()) {
        sceneops::show(gm->goTalkCommon, false);
        sceneops::show(gm->goTap, true);
    }
}

}  // namespace answermenu
