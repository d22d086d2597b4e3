// Creation, the start-up order, the small operations and the table of names that buttons,
// routines by name and delayed calls reach.
#include "stage/StgBase.h"

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"

ENG_DEFINE_COMPONENT(StgBase)

void StgBase::describe(eng::ClassBuilder<StgBase>& b) {
    describeTalkEngine(b);
    describeRoutes(b);
    describeItems(b);
    describeZoom(b);
    describeFooter(b);
    describeMove(b);
    describeQuestions(b);
    describePopups(b);
    describeCards(b);
    describeGauge(b);
    describeCorridor(b);
    // Fields that stage and view templates may set.
    b.field("bRadioLockOpen", &StgBase::bRadioLockOpen);
    b.field("bDestroyTalkNo", &StgBase::bDestroyTalkNo);
    // Routines of the base that are started by name.
    b.routine("scStartFadeTimeLag", &StgBase::scStartFadeTimeLag);
    // This routine is virtual, so the pointer registered here also reaches a stage's override. The
    // other two are not: a stage replaces them by registering its own routine under the same name.
    b.routine("scCloseHelpPopUp", &StgBase::scCloseHelpPopUp);
    b.routine("scFadeAfterStand", &StgBase::scFadeAfterStand);
    // Hooks that buttons and scene objects reach by message; virtual, so a stage class's
    // override answers.
    b.method("setBgCollider", &StgBase::setBgCollider);
    // The message name and the method differ on purpose: the zoom's Combine goes through the
    // base's wrapper, which runs the stage's setItemGousei and speaks up when that did nothing.
    b.method("setItemGousei", &StgBase::combineFromZoom);
    b.method("setItemBunri", &StgBase::setItemBunri);
    b.method("setItemUse", &StgBase::setItemUse);
    b.method("destroyZmItemTalkOpt", &StgBase::destroyZmItemTalkOpt);
    b.method("ctrlGetItem", &StgBase::ctrlGetItem);
    b.method("closeBgZoom", &StgBase::closeBgZoom);
    b.method("closeBgZoomSecond", &StgBase::closeBgZoomSecond);
    b.method("setCharaTap", &StgBase::setCharaTap);
    b.method("setTalkMenuSelect", &StgBase::setTalkMenuSelect);
    b.method("ctrlGetArchive", &StgBase::ctrlGetArchive);
    b.method("ctrlGetCard", &StgBase::ctrlGetCard);
    b.method("setWrongModeTrue", &StgBase::setWrongModeTrue);
    b.method("setWrongModeWrong", &StgBase::setWrongModeWrong);
    b.method("setWrongModeAns", &StgBase::setWrongModeAns);
    b.method("setWrongModeReset", &StgBase::setWrongModeReset);
    // View template buttons: the halves of a two-part view, the move map's now-place panel.
    b.method("changeView", &StgBase::changeView);
    b.method("chkNowPlace", &StgBase::chkNowPlace);
    b.method("setMapStatus", &StgBase::setMapStatus);
}

void StgBase::awake() {
    // The managers are cached before AwakeStg(), so a stage's override can already use them.
    GC_GameManager = eng::CompRef<GameManager>(getComponent<GameManager>());
    cacheItemManager();
    AwakeStg();
}

void StgBase::start() {
    AppManager* app = AppManager::instance();
    if (!app) eng::Log::write("stage: no application object; the stage starts as chapter 0 stage 0");
    // The script is loaded first because the music and sound steps below register the names it
    // contains. Without an application object the ordinary script is taken.
    if (app && app->bSSFlg)
        setSSCsvData();
    else
        setCsvData();
    setBGMdata();
    setSEdata();
    setHardCodeAudio();
    setGallaryStatus();
    initHaveItem();
    initCharaAdd();
    chkKaisouText();
    // Chapter 0 stands in for a missing application object; it lies outside the gauge chapters 2,
    // 3 and 5.
    setJINMONStatus(app ? app->iChallengeChapter : 0);
    // The stage's own hook is step 10 of 15: script, audio, starting items and people are ready,
    // while the quake check and the tickets are still to come.
    StartStg();
    // Follows StartStg() because a quake acts on the current view, goBg, which the stage may have
    // set up there.
    chkQuakeText();
    setTicket();
    setTicketStock();
    if (PPManager* pp = PPManager::instance())
        pp->setPP("iPlayingGameContinue", 1);
    else
        eng::Log::write("stage: no save-data store; iPlayingGameContinue not written");
    // Started by name, so a stage class can supply its own version.
    startRoutine("scStartFadeTimeLag");
}

eng::Routine StgBase::scStartFadeTimeLag() {
    // The wait suspends the routine, so start() finishes before the fade begins.
    co_await eng::seconds(0.1);
    GameManager* gm = GC_GameManager.get();
    // Each link may be null; a missing manager, panel or tween leads to the log line below instead
    // of a crash.
    eng::GameObject* fade = gm ? gm->goFadeIn.get() : nullptr;
    auto* tween = fade ? fade->getComponent<eng::TweenAlpha>() : nullptr;
    if (tween)
        tween->setEnabled(true);
    else
        eng::Log::write("stage: the fade-in panel has no alpha tween to start");
}

void StgBase::setAllNotActive(bool bShow) {
    GameManager* gm = GC_GameManager.get();
    // The flag goes straight to setActive, so true shows the object in spite of the "Not" in its
    // name.
    if (gm && gm->goAllNotActive) gm->goAllNotActive->setActive(bShow);
}

// Other operations, setMiddleObj(path) and setTopObj among them, also clear these holders. Code
// that needs an object for longer must keep its own reference, and must not expect goTmp to
// survive such a call.
void StgBase::tmpNull() {
    goTmp.reset();
    goTmp2.reset();
    goTmp3.reset();
    goTmp4.reset();
    bcTmp.reset();
    twpTmp.reset();
    twpTmp2.reset();
    twsTmp.reset();
    twaTmp.reset();
    uisTmp.reset();
}
