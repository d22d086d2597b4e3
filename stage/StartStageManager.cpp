/*
 * Runs the title card on timers. start() swaps the music and sets the sprites, and two routines
 * then play the jingle and reveal the base on their own clocks. Leaving is a separate routine that
 * stores the target scene before moving to "Load". AppManager carries the state shared between
 * scenes: the chapter, the music name and the volumes.
 */
#include "stage/StartStageManager.h"

#include <cstdio>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "stage/HolderPlacement.h"

ENG_DEFINE_COMPONENT(StartStageManager)

void StartStageManager::describe(eng::ClassBuilder<StartStageManager>& b) {
    b.field("iStartStageNo", &StartStageManager::iStartStageNo);
    b.field("goTopObj", &StartStageManager::goTopObj);
    b.field("goMiddleObj", &StartStageManager::goMiddleObj);
    b.field("goBottomObj", &StartStageManager::goBottomObj);
    b.field("goBase", &StartStageManager::goBase);
    b.field("goStartBtn", &StartStageManager::goStartBtn);
    b.field("uisStageNo", &StartStageManager::uisStageNo);
    b.field("uisStageName", &StartStageManager::uisStageName);
    b.field("goAllNonActive", &StartStageManager::goAllNonActive);
    // start() launches sc_playSound and sc_onBase by these strings, so a name changed here must
    // change there too.
    b.routine("scGoToNextScene", &StartStageManager::scGoToNextScene);
    b.routine("sc_playSound", &StartStageManager::sc_playSound);
    b.routine("sc_onBase", &StartStageManager::sc_onBase);
    b.method("actStartBtn", &StartStageManager::actStartBtn);
}

void StartStageManager::start() {
    auto* app = AppManager::instance();
    auto* audio = AudioManager::instance();
    // handOverMusic() and showChapter() use these objects without checking them, so they may run
    // only after this test.
    if (!app || !audio) {
        eng::Log::write("StartStageManager: no application object or audio player; the card stays still");
        return;
    }
    app->bScGoToStart = false;
    handOverMusic();
    startRoutine("sc_playSound");
    audio->_SetData("startbutton", enumSoundType::SE, false, app->fSEVolme, false);
    showChapter();
    startRoutine("sc_onBase");
}

// The stage's music (or the title theme when none was recorded) fades out; the jingle
// becomes the current music.
void StartStageManager::handOverMusic() {
    auto& app = *AppManager::instance();
    auto& audio = *AudioManager::instance();
    // Both stops need the old music name, so they come before strBGMName is overwritten below.
    audio._StopEffect(app.strBGMName.empty() ? "title" : app.strBGMName, 1.0f);
    if (audio.isPlaySound(app.strBGMName)) audio._StopEffect2(app.strBGMName, 2.0f);
    app.strBGMName = "stagestart";
    audio._SetData("stagestart", enumSoundType::BGM, false, app.fBGMVolme, false);
}

void StartStageManager::showChapter() {
    iStartStageNo = AppManager::instance()->iChallengeChapter;
    char name[32];
    // Chapter 3 gives "start03" for the number sprite and "start03_" for the name sprite. Any int
    // fits the 32 bytes.
    std::snprintf(name, sizeof name, "start%02d", iStartStageNo);
    if (uisStageNo) uisStageNo->spriteName = name;
    if (uisStageName) uisStageName->spriteName = std::string(name) + "_";
}

eng::Routine StartStageManager::sc_playSound() {
    co_await eng::seconds(1.1);
    // Looked up again after the wait, because the player may have gone in the meantime.
    if (auto* audio = AudioManager::instance()) audio->_Play("stagestart");
}

eng::Routine StartStageManager::sc_onBase() {
    co_await eng::seconds(2.0);
    if (goBase) goBase->setActive(true);
}

eng::Routine StartStageManager::scGoToNextScene(eng::Args args) {
    // Shown before the 2 s wait, so that input is already blocked while the fade runs.
    if (goAllNonActive) goAllNonActive->setActive(true);
    if (auto* audio = AudioManager::instance()) audio->_Play("startbutton");
    setObj("Common/BlackFadeOut", "Middle");
    co_await eng::seconds(2.0);
    auto* app = AppManager::instance();
    if (!app) co_return;
    // The caller must pass the target scene as the first argument. It is stored first so that it
    // is in place when "Load" takes over.
    app->strLoadScene = args[0];
    app->setMoveScene("Load");
}

void StartStageManager::actStartBtn() {
    if (goStartBtn) goStartBtn->setActive(true);
}

void StartStageManager::setObj(const std::string& path, const std::string& position) {
    holders::place(path, position, goTopObj, goMiddleObj, goBottomObj);
}
