// The shared life of a chapter-2/3 stage: start-up, music, first action, the end of a talk
// with its exit, row steps and view dressing, all read from the stage's plan.
#include "chapters/common/Ch23Stage.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using ch23::Do;
using ch23::FirstAction;
using ch23::Music;
using ch23::Route;
using sceneops::comp;
using sceneops::show;

// Plays a stage from its plan: each hook reads plan() and acts on the entries that match the talk,
// row, view or spot in hand. The talk-end, row and before-jump tables all feed runStep, and exits
// go through leave, so a new kind of step or way out needs a case there. Lookups in the background
// go through viewChild, which depends on goBg. Work that waits runs in routines started by name,
// so a routine added here has to be registered by that name.
ENG_DEFINE_COMPONENT(Ch23Stage)

void Ch23Stage::describe(eng::ClassBuilder<Ch23Stage>& b) {
    b.routine("scFirstAction", &Ch23Stage::scFirstAction);  // its own forms of the first action
    b.routine("scPauseThenTalk", &Ch23Stage::scPauseThenTalk);
    b.method("setChkOn", &Ch23Stage::setChkOn);
    b.method("makeQuestion", &Ch23Stage::makeQuestion);
    b.method("makeWrongModeQuestion", &Ch23Stage::makeWrongModeQuestion);
}

// A class that forgot its plan plays as an empty stage rather than crashing.
const ch23::Plan& Ch23Stage::plan() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const ch23::Plan kEmpty;
    return kEmpty;
}

// ---- Start ---------------------------------------------------------------------------------

// Fixed music is the start-up's Play; Keep is this skeleton's own (setAudio).
StagePlan Ch23Stage::startPlan() const {
    const ch23::Plan& p = plan();
    // Keep also comes out as Play here. The two part in setAudio, which passes Keep by
    // PlanStage::setAudio.
    const StageMusic music = p.music == Music::None      ? StageMusic::None
                             : p.music == Music::Silence ? StageMusic::Silence
                                                         : StageMusic::Play;
    return {.iView = p.iView,
            .music = music,
            .strMusic = p.strMusic,
            .bGuardedBody = p.bGuardedBody,
            .bSearch = p.bSearch,
            .bMove = p.bMove,
            .bFooterBack = p.bFooterBack,
            .bHint = p.bHint,
            .bGauge = p.bGauge};
}

void Ch23Stage::startFirstAction() {
    const ch23::Plan& p = plan();
    // Set before either form of first action starts, so a talk opened by it already finds the flag
    // up.
    if (p.searchAfterFirstTalk) bSearchModeTalking = true;
    if (p.first == FirstAction::StandAtOnce)
        setCharaAllProcess(p.chara.id, "");
    else if (p.first != FirstAction::Nothing)
        startRoutine("scFirstAction");
}

void Ch23Stage::setAudio() {
    const ch23::Plan& p = plan();
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    // Stopped before any new music starts, and only if it is playing at this moment.
    if (!p.fadeFirst.empty() && audio && audio->isPlaySound(p.fadeFirst)) audio->_StopEffect(p.fadeFirst, 2.0f);
    if (p.music != Music::Keep) {
        PlanStage::setAudio();
    } else if (!app || app->strBGMName.empty()) {
        // "no" kept is silence kept: no sound has that name.
        setBGM(p.strMusic);
    } else {
        // Keep plays the application's current music at its current volume; the plan's own name
        // serves only when the application holds none.
        if (audio) audio->PlaySoundVolume(app->strBGMName, 0, app->fBGMVolme, 1.0f, true);
        strBeforBGMName = app->strBGMName;
    }
    if (!p.sound.empty() && audio) {
        // The sound's data is set before it is played. Without an AppManager its volume falls back
        // to 1.0.
        audio->_SetData(p.sound, enumSoundType::SE, false, app ? app->fSEVolme : 1.0f, false);
        audio->_Play(p.sound);
    }
}

eng::Routine Ch23Stage::scFirstAction() {
    const ch23::Plan& p = plan();
    // Stays 0 when there is no GameManager or no tween on goFadeIn; the action then follows
    // without a wait.
    float fade = 0;
    if (GameManager* gm = GC_GameManager.get())
        if (auto* tween = comp<eng::TweenAlpha>(gm->goFadeIn)) fade = tween->duration;
    const bool stands = p.first == FirstAction::StandThenUnblock || p.first == FirstAction::StandThenFooter;
    // Blocking comes before the wait, so taps are held off during the fade as well. This routine
    // lifts the block only for StandThenUnblock.
    if (p.first == FirstAction::Talk1Blocked) setAllNotActive(true);
    if (stands) setCharaAllProcess(p.chara.id, "");
    // With a fade of 1.0, Talk1AfterFade waits 1.0 and the other forms about 0.9. A fade of 0.05
    // gives a negative wait, which the test below skips.
    const float wait = p.first == FirstAction::Talk1AfterFade ? fade : fade - 0.1f;
    if (wait > 0) co_await eng::seconds(wait);
    if (p.first == FirstAction::StandThenUnblock)
        setAllNotActive(false);
    else if (p.first == FirstAction::StandThenFooter)
        setButtonColorDefult();
    else
        openTalk(1);
}

eng::Routine Ch23Stage::scPauseThenTalk(int iTalk) {
    setAllNotActive(true);
    co_await eng::seconds(2.0);
    // Lifted before the talk opens, so this call cannot undo a block that the talk itself sets.
    setAllNotActive(false);
    openTalk(iTalk);
}

// ---- End of a talk -------------------------------------------------------------------------

void Ch23Stage::setEndTalkOption(const eng::Args& strArrArg) {
    // Started before the record is parsed, so it runs even when the first cell is not a number and
    // the plan's steps are skipped.
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    const ch23::Plan& p = plan();
    const auto talk = scriptcell::integer(strArrArg[0]);
    if (!talk) return;
    // There is no break: several steps may name the same talk, and they run in plan order.
    for (const ch23::TalkStep& s : p.ends)
        if (s.talk == *talk) runStep(s.what, s.arg, strArrArg[0]);
    if (!talkEnd(*talk, strArrArg)) return;
    // The result is not used, so the talk that completes the topics still goes on to any exit
    // listed for it.
    chkAllHeard(*talk);
    for (const ch23::Exit& e : p.exits)
        if (e.talk == *talk) leave(e);
    clearTalkPictures();
}

// The chapter comes from the plan and the stage from the exit. NextChapter counts on from the
// plan: chapter 2 starts "scGoToStart" with 3 and 0.
void Ch23Stage::leave(const ch23::Exit& exit) {
    const int chapter = plan().chapter;
    switch (exit.route) {
    case Route::Result:
        startRoutineWith("scGoToResult", chapter, exit.stage);
        break;
    case Route::SavedResult:
        // Called before the result routine is started, which is the only difference from Result.
        setSavePower();
        startRoutineWith("scGoToResult", chapter, exit.stage);
        break;
    case Route::AfterGauge:
        chkSkipUseToEnd(chapter, exit.stage);
        break;
    case Route::Ending:
        startRoutineWith("scGoToEnding", chapter, exit.stage);
        break;
    case Route::Panel:
        startRoutine("scMakeEnding", exit.panel);
        break;
    case Route::NextChapter:
        raiseTitlePicture(plan().titlePicture);
        startRoutineWith("scGoToStart", chapter + 1, 0);
        break;
    case Route::GameOver:
        startRoutine("scGoToGameOver");
        break;
    }
}

// The title picture only moves forward; the value is saved at once, so a quit before the
// scene changes keeps it.
void Ch23Stage::raiseTitlePicture(int iPicture) {
    // With 3 stored, a plan's 2 or 3 changes nothing and 4 is written. Zero or less means the plan
    // has no picture to set.
    if (iPicture <= 0 || saveStore().getInt("iTitleImgType", 0) >= iPicture) return;
    if (PPManager* pp = PPManager::instance()) pp->setPP("iTitleImgType", iPicture);
}

// Gives an empty reference while there is no background, so callers must cope with one.
eng::ObjRef Ch23Stage::viewChild(const std::string& path) const {
    return goBg ? goBg->findChild(path) : eng::ObjRef{};
}

// endedTalk is the number of the triggering talk as text; only Present and Stand use it. For the
// talk steps arg must be a number, otherwise the step does nothing.
void Ch23Stage::runStep(Do what, const std::string& arg, const std::string& endedTalk) {
    switch (what) {
    case Do::OpenTalk:
        if (auto talk = scriptcell::integer(arg)) openTalk(*talk);
        break;
    case Do::Present:
        setTeijiFileMenu(arg, endedTalk);
        break;
    case Do::PresentAgain:
        bTeijiPart = true;
        break;
    case Do::Stand:
        // The word "ended" stands the figure with the talk just finished; any other arg stands it
        // with an empty talk number.
        setCharaAllProcess(plan().chara.id, arg == "ended" ? endedTalk : std::string());
        break;
    case Do::ShowChild:
        show(viewChild(arg), true);
        break;
    case Do::HideChild:
        show(viewChild(arg), false);
        break;
    case Do::StartTween:
        if (auto* tween = comp<eng::TweenAlpha>(viewChild(arg))) tween->setEnabled(true);
        break;
    case Do::GetItem:
        ctrlGetItem(eng::Args{arg});
        break;
    case Do::PauseThenTalk:
        if (auto talk = scriptcell::integer(arg)) startRoutine("scPauseThenTalk", *talk);
        break;
    case Do::DropCard:
        eng::world().destroy(goCardItem);
        // Emptied after the destroy so that the member does not go on naming a destroyed object.
        goCardItem.reset();
        break;
    case Do::HideFigure:
        if (GameManager* gm = GC_GameManager.get()) show(gm->goFullBody, false);
        break;
    case Do::Point:
        bFileModeTalking = false;
        sceneops::playSound("get");
        makeWrongModeQuestion();
        break;
    }
}

// ---- Rows, jumps and views -----------------------------------------------------------------

void Ch23Stage::setNextTalkOpt(const eng::Args& strArrArgs) {
    const auto talk = scriptcell::integer(strArrArgs[0]);
    const auto row = scriptcell::integer(strArrArgs[1]);
    if (!talk || !row) return;
    for (const ch23::RowStep& s : plan().rows)
        if (s.talk == *talk && s.row == *row) runStep(s.what, s.arg, strArrArgs[0]);
    // Called for every row with valid numbers, whether or not the plan had a step for it.
    nextRow(*talk, *row);
}

void Ch23Stage::scAutoFadeMoveTalkOpt(int iEndTalkNum) {
    for (const ch23::TalkStep& s : plan().beforeJump)
        if (s.talk == iEndTalkNum) runStep(s.what, s.arg, std::to_string(iEndTalkNum));
}

void Ch23Stage::dressView(int iView) {
    const ch23::Plan& p = plan();
    // Becomes true once a night part matches this view, so the light and the tagged items are
    // handled once per call, however many parts match.
    bool night = false;
    for (const ch23::ViewPart& part : p.night) {
        if (part.view != iView) continue;
        MyMethod::changeNight(true, viewChild(part.child));
        night = true;
    }
    if (night) {
        show(viewChild("1/LightEffect"), false);
        // The search covers the whole world, not just this view's children.
        for (eng::ObjRef& item : eng::world().findAllWithTag("BgItem", false)) MyMethod::changeNightObj(item);
    }
    // Follows the night dressing, so a plan that lists "1/LightEffect" here turns it back on.
    for (const ch23::ViewPart& part : p.shown)
        if (part.view == iView) show(viewChild(part.child), true);
    dressViewOwn(iView);
}

void Ch23Stage::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    // The first spot with the name wins; a later one with the same name is not reached.
    for (const ch23::Spot& spot : plan().spots) {
        if (spot.name != strArrAgs[0]) continue;
        if (!spot.sound.empty()) sceneops::playSound(spot.sound);
        openTalk(spot.talk);
        return;
    }
}

void Ch23Stage::placeVeil(const std::string& path, int depth, float seconds, eng::ObjRef& holder) {
    MyMethod::setObj(path, "Middle", holder);
    if (!holder) return;
    // Sprite and tween are each optional: a veil without one keeps its other settings.
    if (auto* sprite = holder->getComponent<eng::Sprite>()) sprite->depth = depth;
    holder->localPosition = {0, 555, 0};
    if (auto* tween = holder->getComponent<eng::TweenAlpha>()) tween->duration = seconds;
}

