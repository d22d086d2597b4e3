/*
 * Runs the side-story index: on start it publishes its middle holder, clears the side-story flag,
 * switches the music to "gallery" and shows or hides the lock. A button then calls
 * scGoToNextScene, which checks the target, writes the destination into AppManager, covers the
 * screen with a fade and asks for the move after 3 s. AppManager carries the story number and flag
 * over to the next scene, so they are written before the move.
 */
#include "frontend/ShortStoryManager.h"

#include <charconv>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyCSVLoad.h"
#include "core/MyMethod.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/SceneOps.h"

namespace {

// Index into AppManager.strAppManagerLoadText of the text shown on the lock.
constexpr int kLockLine = 33;
// Counted from zero, so the saved string needs at least 31 characters for the flag to exist.
constexpr std::size_t kTrueEndingFlag = 30;  // position in "sStage5_Comp"

// Side story number 1..10 of a button's argument, 0 when it is none.
int storyNumber(const std::string& s) {
    int n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || p != s.data() + s.size()) return 0;
    return n >= 1 && n <= ShortStoryManager::kSideStories ? n : 0;
}

}  // namespace

ENG_DEFINE_COMPONENT(ShortStoryManager)

void ShortStoryManager::describe(eng::ClassBuilder<ShortStoryManager>& b) {
    b.field("goAllNotActive", &ShortStoryManager::goAllNotActive);
    b.field("goBlackFadeOut", &ShortStoryManager::goBlackFadeOut);
    b.field("goMiddleObj", &ShortStoryManager::goMiddleObj);
    b.field("goLock", &ShortStoryManager::goLock);
    b.field("uilLockText", &ShortStoryManager::uilLockText);
    b.field("goOverRay", &ShortStoryManager::goOverRay);
    b.field("fBGMVolme", &ShortStoryManager::fBGMVolme);
    b.field("fSEVolme", &ShortStoryManager::fSEVolme);
    b.method("setParrentObj", &ShortStoryManager::setParrentObj);
    b.method("ctrlLock", &ShortStoryManager::ctrlLock);
    b.routine("scGoToNextScene", &ShortStoryManager::scGoToNextScene);
    b.method("popUpOverRay", &ShortStoryManager::popUpOverRay);
}

void ShortStoryManager::start() {
    setParrentObj();
    // Entering the index ends any side story, also one left through a game over.
    if (AppManager* app = AppManager::instance()) app->bSSFlg = false;
    setAudio();
    ctrlLock();
}

void ShortStoryManager::setParrentObj() {
    if (AppManager* app = AppManager::instance()) app->goMiddleObj = goMiddleObj;
}

// The sounds are set up with their volumes before "gallery" is played. Without an AppManager the
// volumes stay as the fields hold them.
void ShortStoryManager::setAudio() {
    AppManager* app = AppManager::instance();
    if (app) {
        fBGMVolme = app->fBGMVolme;
        fSEVolme = app->fSEVolme;
    }
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    audio->_SetData("button", enumSoundType::SE, false, fSEVolme, false);
    audio->_SetData("cancel", enumSoundType::SE, false, fSEVolme, false);
    audio->_SetData("gallery", enumSoundType::BGM, false, fBGMVolme, true);
    audio->_SetData("startbutton", enumSoundType::SE, false, fSEVolme, false);
    // "title" is faded if it is playing; otherwise the music named by strBGMName is. That name is
    // overwritten only afterwards, since the check needs the old one.
    if (audio->isPlaySound("title"))
        audio->_StopEffect("title", 2.0f);
    else if (app && !app->strBGMName.empty() && audio->isPlaySound(app->strBGMName))
        audio->_StopEffect(app->strBGMName, 2.0f);
    if (app) app->strBGMName = "gallery";
    audio->_Play("gallery");
}

// Reads the saved flag string each time. A missing save yields "", which is too short, so the
// index stays locked.
bool ShortStoryManager::trueEndingSeen() {
    const std::string flags = saveStore().getString("sStage5_Comp", "");
    return flags.size() > kTrueEndingFlag && flags[kTrueEndingFlag] == '1';
}

void ShortStoryManager::ctrlLock() {
    if (trueEndingSeen()) {
        sceneops::show(goLock, false);
        return;
    }
    sceneops::show(goLock, true);
    AppManager* app = AppManager::instance();
    // '@' is passed as the character that _TextReplacement works on in the loaded line.
    if (uilLockText && app) uilLockText->text = MyCSVLoad::_TextReplacement(app->strAppManagerLoadText[kLockLine], '@');
}

eng::Routine ShortStoryManager::scGoToNextScene(eng::Args strArrArgs) {
    AppManager* app = AppManager::instance();
    const std::string target = strArrArgs[0];
    if (target == "MyPage") {
        sceneops::playSound("button");
        if (app) app->strLoadScene = "MyPage";
    } else {
        // The game scene attaches a side story by this number: only 1..10 exist.
        const int story = storyNumber(target);
        if (!story) {
            eng::Log::write("ShortStoryManager: no side story \"" + target + "\"");
            // Leaving here, before the blocker and the fade are placed, keeps the index usable
            // after an unknown target.
            co_return;
        }
        sceneops::playSound("startbutton");
        // The story starts in silence or to its own music: whatever plays here goes.
        if (auto* audio = AudioManager::instance()) audio->_StopEffect_SoundType(enumSoundType::BGM, 2.0f);
        if (app) {
            app->iSSNum = story;
            app->bSSFlg = true;
            app->strLoadScene = "Game";
        }
    }
    // Shown before the 3 s wait begins, not after it.
    sceneops::show(goAllNotActive, true);
    placeInMiddle("Common/BlackFadeOut_Panel5", goBlackFadeOut);
    eng::ObjRef fade = goBlackFadeOut ? goBlackFadeOut->findChild("Fade") : eng::ObjRef{};
    // Matches the wait below, so the scene change is requested as the fade ends; change both
    // together.
    if (auto* tween = sceneops::comp<eng::TweenAlpha>(fade)) tween->duration = 3.0f;
    co_await eng::seconds(3.0);
    // The instance is fetched again because the pointer taken before the wait may no longer be
    // valid.
    if ((app = AppManager::instance())) app->setMoveScene("Load");
}

void ShortStoryManager::popUpOverRay(int iDepth) {
    placeInMiddle("Common/OverRay", goOverRay);
    if (auto* sprite = sceneops::comp<eng::Sprite>(goOverRay)) sprite->depth = iDepth;
}

// Stores the new object in the caller's holder and hangs it under goMiddleObj. If nothing could be
// created the holder ends up empty, which the callers test before using it.
eng::ObjRef ShortStoryManager::placeInMiddle(const std::string& path, eng::ObjRef& holder) {
    holder = MyMethod::setInstantiate(path);
    if (holder) MyMethod::setParrent(holder, goMiddleObj);
    return holder;
}
