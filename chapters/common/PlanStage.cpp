// The start-up, music, opening routine and topic-menu opener every chapter's stage shares.
#include "chapters/common/PlanStage.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::show;

ENG_DEFINE_COMPONENT(PlanStage)

void PlanStage::describe(eng::ClassBuilder<PlanStage>& b) { b.routine("scFirstAction", &PlanStage::scFirstAction); }

// ---- Start-up -----------------------------------------------------------------------------

void PlanStage::StartStg() {
    // Tested here as well as in the base setAudio(), so that an override of setAudio() is not
    // called for a stage without music of its own.
    if (startPlan().music != StageMusic::None) setAudio();
    beforeView();
    startSteps();
    startOpening();
}

void PlanStage::startSteps() {
    const StagePlan p = startPlan();
    setStartBg();
    afterView();
    if (p.bMove) bMoveInPossible = true;
    if (p.bSearch) bSerchInPossible = true;
    setButtonColorGray();
    // Has to follow the greying, which would otherwise undo it.
    if (p.bFooterBack) setButtonColorDefult();
    if (p.bHint) setHintBtn();
    if (p.bGauge) setPowerGauge();
    afterGray();
}

void PlanStage::startOpening() {
    // With a fade-in to wait for, the default routine is still waiting when the item box is set
    // up, so openingAction() comes after it.
    startFirstAction();
    if (startPlan().bItemBox) setItemBox();
}

void PlanStage::setStartBg() {
    // setObjBg() takes no view number, so iNowBg must hold the plan's view before the call.
    iNowBg = startPlan().iView;
    setObjBg();
}

void PlanStage::setAudio() {
    const StagePlan p = startPlan();
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    if (p.music == StageMusic::None) return;
    // Returns before any call to the player, so music that is already playing goes on under the
    // recorded name "no".
    if (p.music == StageMusic::Silence) {
        strBeforBGMName = "no";
        if (app) app->strBGMName = "no";
        return;
    }
    // app->strBGMName still names the music recorded before this stage, so the fade has to come
    // before the name is overwritten below.
    if (p.music == StageMusic::StopThenPlay && app && audio && audio->isPlaySound(app->strBGMName))
        audio->_StopEffect2(app->strBGMName, 2.0f);
    strBeforBGMName = p.strMusic;
    if (app) app->strBGMName = p.strMusic;
    // The volume climbs from 0 to the player's setting, or to 1.0 when there is no application
    // object to ask. The names above are recorded even when there is no audio manager to play
    // them.
    if (audio) audio->PlaySoundVolume(p.strMusic, 0, app ? app->fBGMVolme : 1.0f, 1.0f, true);
}

eng::Routine PlanStage::scFirstAction() {
    // A fade of 0.5 s gives a wait of 0.4 s. No manager, no tween or a fade of 0.1 s or less gives
    // no wait, and openingAction() follows without a pause.
    float wait = 0;
    if (GameManager* gm = GC_GameManager.get())
        if (auto* tween = comp<eng::TweenAlpha>(gm->goFadeIn)) wait = tween->duration - 0.1f;
    if (wait > 0) co_await eng::seconds(wait);
    openingAction();
}

// ---- Topic menu ---------------------------------------------------------------------------

void PlanStage::openTopicMenu(const std::string& strCharaNum, const std::string& strDicNum, bool bStandById) {
    sceneops::playSound("button");
    setBottomObj("Common/TalkMenu", goTalkMenu);
    GameManager* gm = GC_GameManager.get();
    if (gm) {
        show(gm->goMask, true);
        if (auto* mask = comp<eng::Sprite>(gm->goMask)) mask->depth = 83;
    }
    // bTalkingChara must be read before it is set below: here it still tells whether a talk was
    // already going on when the figure was tapped.
    if (bCharaStandBg && bTalkingChara) {
        resetStandChara();
        if (bStandById)
            setStandChara(strCharaNum);
        else
            setStandChara(strCharaNum, strDicNum);
    }
    bTalkingChara = true;
    if (gm) show(gm->goFooter, false);
    // Both calls get the number as an argument because strTalkingChara is assigned only after
    // them; an override should use the argument to know the new figure.
    makeQuestion(strCharaNum);
    setChkOn(strCharaNum);
    strTalkingChara = strCharaNum;
}

// ---- Talk-end and item pieces -------------------------------------------------------------

void PlanStage::clearTalkPictures() {
    if (goStill) {
        eng::world().destroy(goStill);
        goStill.reset();
    }
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goFullBody || !gm->goFullBody->activeSelf()) return;
    if (!startPlan().bGuardedBody || !bCharaStandBg) gm->goFullBody->setActive(false);
}

eng::ObjRef PlanStage::itemCloseToPanel() {
    GameManager* gm = GC_GameManager.get();
    eng::ObjRef close = gm && gm->goItemBack ? gm->goItemBack->findChild("batu") : eng::ObjRef{};
    // Search is tested first and wins if both flags are set; with neither set, the button keeps
    // the binding it has.
    if (bSearchModeTalking)
        MyMethod::setBm(close, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{"Search", ""}, false);
    else if (bFileModeTalking)
        MyMethod::setBm(close, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{"File", ""}, false);
    return close;
}

bool PlanStage::questionStillShown() const {
    // Without a manager or a label the answer is false.
    const GameManager* gm = GC_GameManager.get();
    const eng::Label* label = gm ? gm->uilFullLabel.get() : nullptr;
    return label && strQuestionText == label->text;
}
