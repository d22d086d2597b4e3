/*
 * Stages that record what they can observe while the stage base runs them. The creation, script
 * loading and start hooks each append to `events`, so the order of calls can be read back
 * afterwards. The start hook also copies store values, window references and the clock into
 * fields, since these may change later. OwnFadeStage instead counts the runs of its own routine.
 */
#include "tests/stage/ProbeStages.h"

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"

ENG_DEFINE_COMPONENT(ProbeStage)
ENG_DEFINE_COMPONENT(ProbeSideStory)
ENG_DEFINE_COMPONENT(OwnFadeStage)

void ProbeStage::describe(eng::ClassBuilder<ProbeStage>& b) { b.routine("scFirstAction", &ProbeStage::scFirstAction); }
void ProbeSideStory::describe(eng::ClassBuilder<ProbeSideStory>&) {}
void OwnFadeStage::describe(eng::ClassBuilder<OwnFadeStage>& b) {
    b.routine("scStartFadeTimeLag", &OwnFadeStage::scStartFadeTimeLag);
}

void ProbeStage::AwakeStg() { events.push_back(GC_GameManager ? "AwakeStg" : "AwakeStg without the game manager"); }

void ProbeStage::setCsvData() {
    events.push_back("setCsvData");
    StgBase::setCsvData();
}

void ProbeStage::StartStg() {
    events.push_back("StartStg");
    GameManager* gm = GC_GameManager.get();
    iPlayingAtStartHook = eng::platform().prefs->getInt("iPlayingGameContinue", 0);
    bFadeTweenAtStartHook = gm->goFadeIn->getComponent<eng::TweenAlpha>()->enabled();
    bTalkWindowKnownAtStartHook = gm->C_TalkObj.goParrent == gm->goTalkCommon && gm->C_TalkObj.goFullLabel;
    bMiddlePublishedAtStartHook = AppManager::instance()->goMiddleObj == gm->goMiddleObj;
    talksAtStartHook = dicTalkListStgBase->size();
    dStartHookTime = eng::world().time();
    // The entry pushed after this call shows whether the routine's first step ran inside
    // startRoutine or only later.
    startRoutine("scFirstAction");
    events.push_back("StartStg after scFirstAction");
}

eng::Routine ProbeStage::scFirstAction() {
    events.push_back("scFirstAction first step");
    co_await eng::seconds(1);
    events.push_back("scFirstAction second step");
}

// Finishes without waiting or fading, so the counter is its only effect.
eng::Routine OwnFadeStage::scStartFadeTimeLag() {
    ++iOwnFadeRuns;
    co_return;
}
