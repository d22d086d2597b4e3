// The gallery's back buttons, pop-ups, leaving the scene and its test buttons.
#include <charconv>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/SceneOps.h"
#include "frontend/GalleryManager.h"

namespace {

constexpr int kSideStories = 10;

// The destination goes into strLoadScene before the move is requested, because setMoveScene is
// told only "Load" and not where to go after it. Without an application object the call does
// nothing.
void relayTo(const std::string& scene) {
    if (auto* app = AppManager::instance()) {
        app->strLoadScene = scene;
        app->setMoveScene("Load");
    }
}

void storeCards(const std::string& flags) {
    if (auto* pp = PPManager::instance()) pp->setPP("sGalleryCard", flags);
}

}  // namespace

void GalleryManager::retuenSellect() {
    sceneops::playSound("cancel");
    // Marks the way back: the next panel_GallerySelectOff call clears this flag and leaves the
    // selection panel shown instead of hiding it.
    fromDetail = true;
    ctrlTweenPos(goPanel_GalleryDetail, false);
    ctrlTweenPos(goPanel_GalleryDetail2, false);
    if (goBtn_CardChoice) {
        goBtn_CardChoice->setActive(false);
        if (auto* s = goBtn_CardChoice->getComponent<eng::Sprite>()) s->color = eng::Color::from8(255, 255, 255, 0);
    }
    sceneops::show(goPanel_GallerySelect, true);
}

void GalleryManager::panel_GallerySelectOff() {
    if (!fromDetail) sceneops::show(goPanel_GallerySelect, false);
    else fromDetail = false;
}

void GalleryManager::resetGalleryDetail() {
    sceneops::playSound("cancel");
    showCardSet(1);
    showFaceButtons(false);
    iFaceCounter = 1;
    ctrlTweenPos(goPanel_GallerySelect, false);
    // The pictures are cleared by a routine half a second later, so they are still there while the
    // panels begin to move.
    startRoutine("scResetChara");
}

eng::Routine GalleryManager::scResetChara() {
    co_await eng::seconds(0.5);
    resetChara();
}

void GalleryManager::resetChara() {
    // Only the atlas names are emptied; the sprite objects and their sprite names stay. References
    // that are not set are skipped.
    for (auto* s : {uisBody.get(), uisFace.get(), uisEye.get()})
        if (s) s->atlas.clear();
}

void GalleryManager::setCard1() {
    sceneops::playSound("pera");
    showCardSet(1);
    // A character with one card has no faces to cycle; its face buttons would still be bound
    // to the character shown before.
    showFaceButtons(!bBtnBlock);
}

void GalleryManager::setCard2() {
    sceneops::playSound("pera");
    showCardSet(2);
}

// For 1 or 2 one set is shown and the other hidden; another number hides both.
void GalleryManager::showCardSet(int iNo) {
    sceneops::show(goCard1Set, iNo == 1);
    sceneops::show(goCard2Set, iNo == 2);
}

// The new object replaces whatever the caller's reference held, so a close handler can find it
// there later. If nothing was created the reference is empty, and callers that go on to use it
// test it first.
void GalleryManager::setMiddleObj(const std::string& path, eng::ObjRef& goObj) {
    goObj = MyMethod::setInstantiate(path);
    if (goObj) MyMethod::setParrent(goObj, goMiddleObj);
}

void GalleryManager::setMiddleObj(const std::string& path) { setMiddleObj(path, goTmp); }

void GalleryManager::popUpOverRay(int iDepth) {
    setMiddleObj("Common/OverRay", goOverRay);
    if (auto* s = goOverRay ? goOverRay->getComponent<eng::Sprite>() : nullptr) s->depth = iDepth;
}

void GalleryManager::popupHint(const eng::Args& a) {
    int n = charaNumber(a[0]);
    // Leaving before the sound and the overlay means an unknown character changes nothing on the
    // screen.
    if (!n) return;
    sceneops::playSound("button");
    popUpOverRay(30);
    setMiddleObj("Gallery/GalleryHint", goPopUpHint);
    eng::ObjRef text = goPopUpHint ? goPopUpHint->findChild("HintText") : eng::ObjRef{};
    // Assigned even when no label is found, so uilHint does not go on referring to the label of an
    // earlier hint.
    uilHint = eng::CompRef<eng::Label>(text ? text->getComponent<eng::Label>() : nullptr);
    if (uilHint) uilHint->text = MyCSVLoad::_TextReplacement(cell(n, 5), '@');
}

void GalleryManager::closeHint() {
    sceneops::playSound("cancel");
    MyMethod::setDestroyObj(goPopUpHint);
    MyMethod::setDestroyObj(goOverRay);
}

void GalleryManager::setHelpGallery() {
    sceneops::playSound("button");
    setMiddleObj("Gallery/Gallery_Help", goHelpGallery);
    popUpOverRay(29);
}

void GalleryManager::closeHelpGallery() {
    sceneops::playSound("cancel");
    MyMethod::setDestroyObj(goHelpGallery);
    MyMethod::setDestroyObj(goOverRay);
}

eng::Routine GalleryManager::scGoToShortStory(eng::Args a) {
    int story = 0;
    // The whole text has to be a number. "7" gives 7 with p at the end; "7a" stops p at the "a",
    // an empty text sets ec, and "11" parses but exceeds kSideStories. All three are logged and
    // end the routine before the screen is blocked.
    auto [p, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), story);
    // The game scene attaches a side-story class by this number: only 1..10 exist.
    if (ec != std::errc() || p != a[0].data() + a[0].size() || story < 1 || story > kSideStories) {
        eng::Log::write("GalleryManager: no side story \"" + a[0] + "\"");
        co_return;
    }
    showBlocker(true);
    setMiddleObj("Common/FadeOut", goFadeTmp);
    sceneops::playSound("button");
    // The story starts in silence or to its own music: the gallery's goes.
    if (auto* audio = AudioManager::instance()) audio->_StopEffect_SoundType(enumSoundType::BGM, 2.0f);
    co_await eng::seconds(3.0);
    if (auto* app = AppManager::instance()) {
        // The story number and its flag are set before the relay is called, so they are in place
        // when the scene move begins.
        app->iSSNum = story;
        app->bSSFlg = true;
    }
    relayTo("Game");
}

// The arguments are taken by value because a[0] is read after the wait: a coroutine keeps its own
// copy of value parameters while suspended, but not of an object behind a reference.
eng::Routine GalleryManager::scGoToNextScene(eng::Args a) {
    sceneops::playSound("button");
    showBlocker(true);
    setMiddleObj("Common/BlackFadeOut", goFadeTmp);
    if (auto* tween = goFadeTmp ? goFadeTmp->getComponentInChildren<eng::TweenAlpha>(true) : nullptr)
        tween->duration = 1.5f;
    co_await eng::seconds(1.5);
    relayTo(a[0]);
}

eng::Routine GalleryManager::startGameStart() {
    AppManager* app = AppManager::instance();
    if (app) app->bGameStartFlg = true;
    if (auto* audio = AudioManager::instance()) audio->_StopEffect("title", 3.0f);
    showBlocker(true);
    co_await eng::seconds(4.0);
    relayTo("Game");
    // Cleared only after the relay call, so the flag is still true while the move is being
    // requested.
    if (app) app->bGameStartFlg = false;
}

void GalleryManager::testAllOn() {
    storeCards("222222222");
    resetThisScene();
}

void GalleryManager::testAllReset() {
    storeCards("000000000");
    // The copy in memory is overwritten as well as the stored string, so the two agree before the
    // reload.
    strsGalleryCardLoad = "000000000";
    resetThisScene();
}

void GalleryManager::resetThisScene() { eng::world().loadScene(eng::world().activeScene()); }
