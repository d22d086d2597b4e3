// Routes out of a stage: each blocks input, fades the screen, records progress in the store
// and moves on through the relay scene "Load". Also the ending screen, the stage lock and
// clear strings and what a quit in the middle of a stage records.
#include <string>

#include <nlohmann/json.hpp>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Platform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::comp;
using sceneops::show;

namespace {

// The application object; null (logged) when there is none: the route then stops, since
// it could neither record the stage nor move on.
AppManager* appFor(const char* route) {
    AppManager* app = AppManager::instance();
    if (!app) eng::Log::write(std::string("routes: no application object; ") + route + " stops");
    return app;
}

// Without a preference manager the write is dropped silently, so a route still moves on with
// nothing recorded.
void store(const std::string& key, int value) {
    if (PPManager* pp = PPManager::instance()) pp->setPP(key, value);
}
// Overload for text values. The routes turn chapter and stage numbers into strings before calling
// it, so the keys starting with "s" hold text while iPlayingGameContinue holds an int.
void store(const std::string& key, const std::string& value) {
    if (PPManager* pp = PPManager::instance()) pp->setPP(key, value);
}

// Character `pos` of the flag string becomes '1' (only for a key that exists, inside it).
void markFlag(const std::string& key, int pos) {
    if (PPManager* pp = PPManager::instance()) pp->upDateStringPrefs(key, pos, 0, '1');
}

// Chapter 2 gives "sStage2_Comp". The value under that key is a flag string with one character per
// stage, indexed by stage number from 0.
std::string compKey(int chapter) { return "sStage" + std::to_string(chapter) + "_Comp"; }
std::string lockKey(int chapter) { return "sStage" + std::to_string(chapter) + "_Lock_Open"; }

// Does nothing while no track name is set, so a route can call it without knowing whether music
// plays.
void fadeMusicOut(float seconds) {
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    if (app && audio && !app->strBGMName.empty()) audio->_StopEffect(app->strBGMName, seconds);
}

// Through the relay scene, as every scene change after the entry scene goes.
void moveTo(const std::string& scene) {
    AppManager* app = AppManager::instance();
    if (!app) {
        eng::Log::write("routes: no application object to move to " + scene);
        return;
    }
    // The target is noted before the switch because the switch itself names only "Load".
    app->strLoadScene = scene;
    app->setMoveScene("Load");
}

// Plays the alpha tween of a fade panel from its start; a duration below 0 keeps its own.
void playFade(const eng::ObjRef& panel, float duration) {
    auto* tween = comp<eng::TweenAlpha>(panel);
    if (!tween) return;
    // 0 counts as a real duration here; only a negative value leaves the tween's own in place.
    if (duration >= 0) tween->duration = duration;
    tween->resetToBeginning();
    tween->setEnabled(false);
    tween->playForward();
}

// Negative on purpose, so that playFade keeps the duration the panel already has.
constexpr float kSceneDuration = -1;

// Reports one event with the stage as key: chapter 2, stage 5 sends {"2_5": 1}. It does not test
// for a first clear itself; the caller must do that while the clear flag is still unset.
void sendFirstClear(const AppManager& app) {
    const std::string key = std::to_string(app.iChallengeChapter) + "_" + std::to_string(app.iChallengeStgNum);
    if (eng::AnalyticsLog* analytics = eng::platform().analytics)
        analytics->event("Comp_Stage", nlohmann::json{{key, 1}});
}

}  // namespace

// The names given here are the ones startRoutine and startRoutineWith look up, so renaming a
// routine means changing those strings too, along with the names passed to beginLeaving,
// mayLeaveBy and handOverLeaving.
void StgBase::describeRoutes(eng::ClassBuilder<StgBase>& b) {
    b.routine("scGoToResult", &StgBase::scGoToResult);
    b.routine("scGoToEnding", &StgBase::scGoToEnding);
    b.routine("scGoToStart", &StgBase::scGoToStart);
    b.routine("scGoToMyPage", &StgBase::scGoToMyPage);
    b.routine("scGoToGameOver", &StgBase::scGoToGameOver);
    b.routine("scMakeEnding", &StgBase::scMakeEnding);
    b.routine("scGoToTitle", &StgBase::scGoToTitle);
    b.routine("scFadeIn", &StgBase::scFadeIn);
    b.method("setGoTitle", &StgBase::setGoTitle);
    b.method("nextScene", &StgBase::nextScene);
    b.method("resetGame", &StgBase::resetGame);
    b.method("startFadeOut", &StgBase::startFadeOut);
}

// The common opening: (grey footer,) blocker, fade-out panel.
void StgBase::openRoute(bool bGreyFooter, float fFadeDuration) {
    if (bGreyFooter) setButtonColorGray();
    setAllNotActive(true);
    showFadeOutPanel(fFadeDuration);
}

// With no game manager there is no fade, but the calling routes still wait and then move on.
void StgBase::showFadeOutPanel(float fFadeDuration) {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    show(gm->goFadeOut, true);
    playFade(gm->goFadeOut, fFadeDuration);
}

// Like the other routes, it first claims the exit through beginLeaving and ends at once when
// refused, before it has blocked input or stored anything. That keeps two routes from recording
// progress and changing scene over each other.
eng::Routine StgBase::scGoToResult(int iChapterNum, int iStgNum) {
    if (!beginLeaving("scGoToResult", runningRoutine())) co_return;
    bScGoToResult = true;
    openRoute(true, kSceneDuration);
    co_await eng::seconds(0.5);

    AppManager* app = appFor("the result route");
    if (!app) co_return;
    PPManager* pp = PPManager::instance();
    // Has to come before setStgLockOpenSave below, which sets this same flag to '1'; after it, no
    // clear would look like the first.
    if (pp && pp->chkStrFlg(compKey(app->iChallengeChapter), app->iChallengeStgNum) == "0") sendFirstClear(*app);
    store("iPlayingGameContinue", 0);
    store("sNextChapter", std::to_string(iChapterNum));
    store("sNextStg", std::to_string(iStgNum));
    // The stage opened is the application object's next stage within the current chapter. The two
    // parameters only go into the sNext keys.
    setStgLockOpenSave(app->iChallengeChapter, app->iNextStgNum);
    moveTo("LoadForGame");
}

eng::Routine StgBase::scGoToEnding(int iChapterNum, int iStgNum) {
    if (!beginLeaving("scGoToEnding", runningRoutine())) co_return;
    AppManager* app = appFor("the ending route");
    if (!app) co_return;
    // Set before the wait and left set for the scene that follows; scGoToMyPage, setGoTitle and
    // onApplicationQuit clear it again.
    app->bEndingFlg = true;
    allKaifukuJinmon();
    setButtonColorGray();
    setAllNotActive(true);
    fadeMusicOut(1);
    GameManager* gm = GC_GameManager.get();
    sceneops::placeUnder("Common/BlackFadeOut", gm ? gm->goBottomObj : eng::ObjRef{});
    co_await eng::seconds(2);

    store("iPlayingGameContinue", 0);
    store("sNextChapter", std::to_string(iChapterNum));
    store("sNextStg", std::to_string(iStgNum));
    // The bad end of a lost interrogation opens the bad-end stage but records nothing as
    // cleared: the stage was lost.
    if (bChkPower)
        markFlag(lockKey(app->iChallengeChapter), app->iNextStgNum);
    else
        setStgLockOpenSave(app->iChallengeChapter, app->iNextStgNum);
    // Besides the sNext keys, this route also moves the playing position to the target stage, and
    // it asks for "Game" where the result and chapter-start routes ask for "LoadForGame".
    store("sPlayingGameChapter", std::to_string(iChapterNum));
    store("sPlayingGameStg", std::to_string(iStgNum));
    moveTo("Game");
}

eng::Routine StgBase::scGoToStart(int iChapterNum, int iStgNum) {
    if (!beginLeaving("scGoToStart", runningRoutine())) co_return;
    AppManager* app = appFor("the chapter-start route");
    if (!app) co_return;
    app->bScGoToStart = true;
    openRoute(true, 2);
    fadeMusicOut(1);
    // As long as the fade, so the scene changes when the panel's tween has run its two seconds.
    co_await eng::seconds(2);

    store("iPlayingGameContinue", 0);
    store("sNextChapter", std::to_string(iChapterNum));
    store("sNextStg", std::to_string(iStgNum));
    // The chapter's last position, whichever stage closes the chapter.
    if (const int count = chkStgCount(app->iChallengeChapter); count > 0)
        markFlag(compKey(app->iChallengeChapter), count - 1);
    markFlag(lockKey(app->iNextChapter), iStgNum);
    // The current stage changes only now, since the clear flag above must still go to the chapter
    // being closed. Closing chapter 2 with 12 stages marks position 11 of "sStage2_Comp"; with
    // this line moved up, the new chapter would be marked instead.
    app->iChallengeChapter = iChapterNum;
    app->iChallengeStgNum = iStgNum;
    moveTo("LoadForGame");
}

eng::Routine StgBase::scGoToMyPage() {
    if (!beginLeaving("scGoToMyPage", runningRoutine())) co_return;
    AppManager* app = appFor("the way to the my page");
    if (!app) co_return;
    openRoute(true, 2);
    fadeMusicOut(2);
    // Tests bSSFlg before it is cleared below. When it is set, the stored value stays as it was.
    if (!app->bSSFlg) store("iPlayingGameContinue", 1);  // the stage counts as interrupted
    app->bEndingFlg = false;
    app->bSSFlg = false;
    co_await eng::seconds(2);

    moveTo("MyPage");
}

eng::Routine StgBase::scGoToGameOver() {
    if (!beginLeaving("scGoToGameOver", runningRoutine())) co_return;
    setButtonColorGray();
    allKaifukuJinmon();
    setAllNotActive(true);
    showFadeOutPanel(4);
    co_await eng::seconds(4);

    store("iPlayingGameContinue", 0);
    moveTo("GameOver");
}

// Marks the stage as cleared but opens no further stage and changes no scene: it builds the ending
// panel and then waits for the player. The string is taken by value because the coroutine still
// needs it after its first wait, when a reference could dangle.
eng::Routine StgBase::scMakeEnding(std::string strChapterNum) {
    if (!beginLeaving("scMakeEnding", runningRoutine())) co_return;
    AppManager* app = appFor("the ending screen");
    if (!app) co_return;
    GameManager* gm = GC_GameManager.get();
    setAllNotActive(true);
    markFlag(compKey(app->iChallengeChapter), app->iChallengeStgNum);
    goSceneFadeOut = sceneops::placeUnder("Common/FadeOut", gm ? gm->goBottomObj : eng::ObjRef{});
    if (auto* tween = comp<eng::TweenAlpha>(goSceneFadeOut)) tween->duration = 2;
    if (auto* sprite = comp<eng::Sprite>(goSceneFadeOut)) sprite->depth = 1100;
    co_await eng::seconds(2);

    goEnding = sceneops::placeUnder("Common/Ending", gm ? gm->goMiddleObj : eng::ObjRef{});
    if (goEnding) {
        show(goEnding->findChild("Base"), true);
        // For "3" the number sprite becomes "ending3" and the name sprite "ending3_".
        if (auto* no = comp<eng::Sprite>(goEnding->findChild("Base/StageNo"))) no->spriteName = "ending" + strChapterNum;
        if (auto* name = comp<eng::Sprite>(goEnding->findChild("Base/StageName")))
            name->spriteName = "ending" + strChapterNum + "_";
    }
    co_await eng::seconds(2);

    // The panel stays until the player leaves it: by its Title control, or for the my page.
    handOverLeaving({"scGoToTitle", "scGoToMyPage", "the menu's exit"});
    // Input returns only once the claim has been handed over, so a tap on Title passes the
    // mayLeaveBy test in setGoTitle.
    setAllNotActive(false);
    if (goEnding) show(goEnding->findChild("Title"), true);
}

// Only asks whether the title route may run; the claim itself is made by scGoToTitle when it
// starts. A refused tap therefore plays no sound and leaves both flags alone.
void StgBase::setGoTitle() {
    if (!mayLeaveBy("scGoToTitle")) return eng::Log::write("stage: the title route ignored; already leaving by " + strLeavingRoute);
    sceneops::playSound("button");
    if (AppManager* app = appFor("the title route")) {
        app->bEndingFlg = false;
        app->bSSFlg = false;
    }
    startRoutine("scGoToTitle");
}

eng::Routine StgBase::scGoToTitle() {
    if (!beginLeaving("scGoToTitle", runningRoutine())) co_return;
    setAllNotActive(true);
    showFadeOutPanel(kSceneDuration);
    co_await eng::seconds(4);

    moveTo("Title");
}

// The first argument is the name of the target scene, carried through scFadeIn to moveTo.
void StgBase::nextScene(const eng::Args& strArry) {
    if (!mayLeaveBy("scFadeIn")) return eng::Log::write("stage: nextScene ignored; already leaving by " + strLeavingRoute);
    sceneops::playSound("button");
    startRoutine("scFadeIn", strArry[0]);
}

eng::Routine StgBase::scFadeIn(std::string nextSceneName) {
    if (!beginLeaving("scFadeIn", runningRoutine())) co_return;
    setAllNotActive(true);  // the fade panel alone lets taps through
    fadeMusicOut(1);
    showFadeOutPanel(2);
    // Two seconds longer than the fade, so the move comes well after the tween has ended.
    co_await eng::seconds(4);

    moveTo(nextSceneName);
}

// A plain method, not a routine: it has no running routine to pass to beginLeaving and cannot
// wait, so the move is requested right after the fade starts.
void StgBase::resetGame() {
    if (!beginLeaving("resetGame")) return;
    setAllNotActive(true);
    showFadeOutPanel(kSceneDuration);
    moveTo("Game");  // the same stage: the application object still names it
}

void StgBase::startFadeOut() {
    // Enables the tween of the panel placed by scMakeEnding without resetting it, so it continues
    // from where it stands.
    if (auto* tween = comp<eng::TweenAlpha>(goSceneFadeOut)) tween->setEnabled(true);
}

// The clear goes to the stage being played, the opening to the stage passed in. While playing
// chapter 2, stage 5, a call with (2, 6) sets position 5 of "sStage2_Comp" and position 6 of
// "sStage2_Lock_Open".
void StgBase::setStgLockOpenSave(int iChapter, int iStgNum) {
    const AppManager* app = appFor("the stage lock and clear");
    if (!app) return;
    markFlag(compKey(app->iChallengeChapter), app->iChallengeStgNum);
    markFlag(lockKey(iChapter), iStgNum);
}

// 0 means the count is unknown, for a chapter outside 1 to 5 or with no application object.
// scGoToStart then skips its mark, which would otherwise fall on position -1.
int StgBase::chkStgCount(int iTargetNum) const {
    const AppManager* app = AppManager::instance();
    if (!app) return 0;
    switch (iTargetNum) {
        case 1: return app->iStage1_Count;
        case 2: return app->iStage2_Count;
        case 3: return app->iStage3_Count;
        case 4: return app->iStage4_Count;
        case 5: return app->iStage5_Count;
        default: return 0;
    }
}

void StgBase::chkSkipUseToEnd(int iChapter, int iNextStg) {
    if (!beginLeaving("chkSkipUseToEnd")) return;
    // Passes the claim just taken on to both possible successors, since the choice between them is
    // made only below and each is a route of its own.
    handOverLeaving({"scChkKaifuku", "scGoToResult"});
    bFileModeTalking = false;
    setAllNotActive(true);
    if (bQuestionAns && bPowerDownReserve)
        startRoutineWith("scChkKaifuku", iChapter, iNextStg);
    else
        startRoutineWith("scGoToResult", iChapter, iNextStg);
    setSavePower();
}

// Not a pure query: a true result also destroys all sounds. (1, 0) to (1, 15) qualify; (1, 16) or
// (2, 0) return false and leave the audio untouched.
bool StgBase::chkSeamless(int iCapNo, int iStgNo) {
    if (iCapNo != 1 || iStgNo < 0 || iStgNo > 15) return false;
    if (AudioManager* audio = AudioManager::instance()) audio->_ALLSoundDestroy();
    return true;
}

void StgBase::onApplicationQuit() {
    store("iPlayingGameContinue", 1);
    // Resets only the flags on the application object; the value stored above is 1 in either case.
    if (AppManager* app = AppManager::instance(); app && (app->bEndingFlg || app->bSSFlg)) {
        app->bEndingFlg = false;
        app->bSSFlg = false;
    }
}
