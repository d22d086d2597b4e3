/*
 * Drives a side story from the plan its class returns. StartStg sets the music and the opening
 * view, greys the buttons and starts scFirstAction, which opens talk 1 once the scene's fade-in is
 * nearly over. Each talk's end then comes to setEndTalkOption, and the end of the plan's last talk
 * starts the fade back to the index. A story that overrides these steps can still use the shared
 * helpers.
 */
#include "frontend/SideStoryStage.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

ENG_DEFINE_COMPONENT(SideStoryStage)

void SideStoryStage::describe(eng::ClassBuilder<SideStoryStage>& b) {
    b.field("goFade", &SideStoryStage::goFade);
    b.routine("scFirstAction", &SideStoryStage::scFirstAction);
    b.routine("scGoToShortStoryIndex", &SideStoryStage::scGoToShortStoryIndex);
}

void SideStoryStage::StartStg() {
    startSideStory();
    bSerchInPossible = false;
    startRoutine("scFirstAction");
}

void SideStoryStage::startSideStory() {
    setAudio();
    // plan() is virtual, so the view is the one chosen by the concrete story.
    iNowBg = plan().iView;
    setObjBg();
    setButtonColorGray();
    setFileButtonColorGray();
}

void SideStoryStage::setAudio() {
    const SideStoryPlan p = plan();
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    // Resolved before strBGMName is overwritten below. With an empty strFaded and strBGMName
    // "gallery", "gallery" fades out and only then does the plan's music take over the name.
    const std::string faded = p.strFaded.empty() && app ? app->strBGMName : p.strFaded;
    if (audio && !faded.empty() && audio->isPlaySound(faded)) {
        if (p.bSecondFade)
            audio->_StopEffect2(faded, 2.0f);
        else
            audio->_StopEffect(faded, 2.0f);
    }
    strBeforBGMName = p.strMusic;
    if (app) app->strBGMName = p.strMusic;
    // Without an AppManager the music is started at volume 1.0.
    if (audio) audio->PlaySoundVolume(p.strMusic, 0, app ? app->fBGMVolme : 1.0f, 1.0f, true);
}

void SideStoryStage::setStartBg() {
    iNowBg = plan().iView;
    setObjBg();
}

// Talk 1 starts 0.1 s before the fade-in tween ends: a duration of 1.0 waits 0.9 s. With no
// manager or tween, or a duration of 0.1 or less, it starts at once.
eng::Routine SideStoryStage::scFirstAction() {
    float wait = 0;
    if (GC_GameManager) {
        auto* tween = sceneops::comp<eng::TweenAlpha>(GC_GameManager->goFadeIn);
        if (tween) wait = tween->duration - 0.1f;
    }
    if (wait > 0) co_await eng::seconds(wait);
    ctrlTalk(1, 0, true, true);
}

void SideStoryStage::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    // Talk numbers arrive as text, so the plan's number is converted: 10 matches "10" but not
    // "010".
    if (strArrArg[0] == std::to_string(plan().iEndTalk)) startRoutine("scGoToShortStoryIndex");
    clearTalkPictures();
}

void SideStoryStage::clearTalkPictures() {
    // A still that is present but inactive is left alone.
    if (goStill && goStill->activeInHierarchy()) eng::world().destroy(goStill);
    if (GC_GameManager) sceneops::show(GC_GameManager->goFullBody, false);
}

void SideStoryStage::placeClosingFade() {
    setMiddleObj("Common/BlackFadeOut_Panel5", goFade);
    eng::ObjRef fade = goFade ? goFade->findChild("Fade") : eng::ObjRef{};
    // Must equal the 3 s that both closing routines wait before they request the move.
    if (auto* tween = sceneops::comp<eng::TweenAlpha>(fade)) tween->duration = 3.0f;
}

// The way back is one of the stage's routes out: the menu's exit pressed while it fades finds
// the side story already leaving, and the fade itself swallows taps.
eng::Routine SideStoryStage::scGoToShortStoryIndex() {
    if (!beginLeaving("scGoToShortStoryIndex", runningRoutine())) co_return;
    placeClosingFade();
    // The destination is written after the wait, directly before the move is requested.
    co_await eng::seconds(3.0);
    if (AppManager* app = AppManager::instance()) {
        app->strLoadScene = "ShortStory";
        app->setMoveScene("Load");
    }
}

// Returns the holder, empty when nothing could be placed. The depth is set only if the object
// itself carries a sprite; the position is set either way.
eng::ObjRef SideStoryStage::placeVeil(const std::string& path, eng::ObjRef& holder, int iDepth) {
    setMiddleObj(path, holder);
    if (!holder) return holder;
    if (auto* sprite = holder->getComponent<eng::Sprite>()) sprite->depth = iDepth;
    holder->localPosition = {0, 555, 0};
    return holder;
}
