/*
 * Runs the menu opened over a stage, from filling its controls to closing it or leaving the stage.
 * Start-up creates missing settings in the save store and sets the controls from them; slider
 * handlers then pass each value to the audio manager and keep it in fTmp or fTmp2, which
 * destroySelf writes back. Settings are read straight from the store and written through
 * PPManager, except for one first default in initVolume. The help viewer has to be opened by
 * showAllHelp before ctrlHelp can turn pages, since that is where the page sprite and arrows are
 * found. Closing the menu gives the footer back, while leaving first asks the stage for permission
 * and then fades out and moves on.
 */
#include "frontend/MenuManager.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/TweenAlpha.h"
#include "frontend/ContactMail.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace {

// Without a PPManager the write is dropped silently; storeFloat behaves the same way.
void storeInt(const std::string& key, int v) {
    if (auto* pp = PPManager::instance()) pp->setPP(key, v);
}

void storeFloat(const std::string& key, float v) {
    if (auto* pp = PPManager::instance()) pp->setPP(key, v);
}

}  // namespace

ENG_DEFINE_COMPONENT(MenuManager)

void MenuManager::describe(eng::ClassBuilder<MenuManager>& b) {
    // The strings are independent of the C++ names: renaming a member does not change the name it
    // is registered under, and lookups by string depend on the text here.
    b.field("uisVibeMode", &MenuManager::uisVibeMode);
    b.field("uislBGM", &MenuManager::uislBGM);
    b.field("uislSE", &MenuManager::uislSE);
    b.field("strORVEL_Android_URL", &MenuManager::strORVEL_Android_URL);
    b.field("uiaHelp1", &MenuManager::uiaHelp1);
    b.field("uiaHelp2", &MenuManager::uiaHelp2);
    b.field("uiaHelp3", &MenuManager::uiaHelp3);
    b.field("uiaHelp4", &MenuManager::uiaHelp4);
    b.field("iMaxNo", &MenuManager::iMaxNo);
    b.method("ctrlVibeBtn", &MenuManager::ctrlVibeBtn);
    b.method("ctrlBGMVol", &MenuManager::ctrlBGMVol);
    b.method("ctrlSEVol", &MenuManager::ctrlSEVol);
    b.method("showAllHelp", &MenuManager::showAllHelp);
    b.method("ctrlHelp", &MenuManager::ctrlHelp);
    b.method("showPrivacyPolicy", &MenuManager::showPrivacyPolicy);
    b.method("showOrvelGame", &MenuManager::showOrvelGame);
    b.method("Call_Mall", &MenuManager::Call_Mall);
    b.method("closePopupObj", &MenuManager::closePopupObj);
    b.method("destroySelf", &MenuManager::destroySelf);
    b.routine("scGoToNextScene", &MenuManager::scGoToNextScene);
}

void MenuManager::start() {
    if (strORVEL_Android_URL.empty()) strORVEL_Android_URL = contact_mail::setting("otherGamesPage");
    setValueBtn();
}

void MenuManager::setValueBtn() {
    eng::PrefStore& prefs = saveStore();
    // The default is written before the value is read, so a fresh store shows "vibe_on". A stored
    // value other than 1 shows "vibe_off".
    if (!prefs.hasKey("iVibeMode")) storeInt("iVibeMode", 1);
    if (uisVibeMode) uisVibeMode->spriteName = prefs.getInt("iVibeMode") == 1 ? "vibe_on" : "vibe_off";
    initVolume(uislBGM, "fBGMVolume", true);
    // The effect volume's first default is carried by the store's next save.
    initVolume(uislSE, "fSEVolume", false);
}

void MenuManager::initVolume(eng::CompRef<eng::Slider>& slider, const std::string& key, bool saveNow) {
    eng::PrefStore& prefs = saveStore();
    // getFloat below is called without a default, so a missing key is given 1.0 first and a new
    // player's slider stands at 1.0. saveNow chooses between a write through PPManager and one
    // that only sets the value in the store.
    if (!prefs.hasKey(key)) {
        if (saveNow) storeFloat(key, 1.0f);
        else prefs.setFloat(key, 1.0f);
    }
    if (slider) slider->setValue(prefs.getFloat(key));
}

void MenuManager::ctrlBGMVol() {
    if (!uislBGM) return;
    // Kept for destroySelf, which stores it when the menu closes; moving the slider by itself
    // writes nothing to the store.
    fTmp = uislBGM->value();
    if (auto* audio = AudioManager::instance()) audio->ctrlVolume_SoundType(enumSoundType::BGM, fTmp);
}

void MenuManager::ctrlSEVol() {
    if (!uislSE) return;
    fTmp2 = uislSE->value();
    if (auto* audio = AudioManager::instance()) audio->ctrlVolume_SoundType(enumSoundType::SE, fTmp2);
}

void MenuManager::ctrlVibeBtn() {
    sceneops::playSound("button");
    // The old state is read once and drives both the write and the picture: a stored 1 becomes 0
    // with "vibe_off", anything else becomes 1 with "vibe_on".
    bool on = saveStore().getInt("iVibeMode") == 1;
    storeInt("iVibeMode", on ? 0 : 1);
    if (uisVibeMode) uisVibeMode->spriteName = on ? "vibe_off" : "vibe_on";
}

void MenuManager::showAllHelp() {
    sceneops::playSound("button");
    // Each opening starts at page 1 whatever page was shown last. No page is drawn here; the
    // template's own look stands until ctrlHelp calls showHelpPage.
    iNowHelpNo = 1;
    MyMethod::setObj("Common/HelpAll", "Middle", goAllHelp);
    if (!goAllHelp) return;
    goLeftArrow = goAllHelp->findChild("Help/Btn_Left");
    goRightArrow = goAllHelp->findChild("Help/Btn_Right");
    eng::ObjRef page = goAllHelp->findChild("Help");
    uisHelp = eng::CompRef<eng::Sprite>(page ? page->getComponent<eng::Sprite>() : nullptr);
}

void MenuManager::ctrlHelp(const eng::Args& dir) {
    sceneops::playSound("pera");
    if (dir[0] == "Right") {
        // With iMaxNo at 6, a step from 4 gives 5 and keeps the right arrow; from 5 it gives 6 and
        // hides it; from 6 the counter would be 7 and is set back to 6. The left arrow is shown in
        // each case, as there is now a page before.
        bool more = ++iNowHelpNo < iMaxNo;
        if (!more) iNowHelpNo = iMaxNo;
        ctrlShowArrow(true, more);
    } else if (dir[0] == "Left") {
        // The mirror case: from 3 the page becomes 2 and the left arrow stays; from 2 it becomes 1
        // and the arrow goes; from 1 the counter would be 0 and is set back to 1.
        bool more = --iNowHelpNo > 1;
        if (!more) iNowHelpNo = 1;
        ctrlShowArrow(more, true);
    }
    showHelpPage();
}

void MenuManager::showHelpPage() {
    if (!uisHelp) return;
    struct Page {
        const std::string* atlas;
        const char* sprite;
    };
    const Page pages[] = {{&uiaHelp1, "help1_1"}, {&uiaHelp1, "help1_2"}, {&uiaHelp2, "help2_1"},
                          {&uiaHelp3, "help3_1"}, {&uiaHelp4, "help4_1"}, {&uiaHelp4, "help4_2"}};
    // The table has six entries while iMaxNo can be set from outside, so a number beyond the table
    // falls back to the first page instead of reading past the end.
    const Page& p = iNowHelpNo >= 1 && iNowHelpNo <= 6 ? pages[iNowHelpNo - 1] : pages[0];
    uisHelp->atlas = *p.atlas;
    uisHelp->spriteName = p.sprite;
}

void MenuManager::ctrlShowArrow(bool left, bool right) {
    sceneops::show(goLeftArrow, left);
    sceneops::show(goRightArrow, right);
}

void MenuManager::showPrivacyPolicy() {
    sceneops::playSound("button");
    MyMethod::setObj("Common/PrivacyPolicy", "Middle", goPrivacyPolicy);
}

void MenuManager::showOrvelGame() {
    sceneops::playSound("button");
    contact_mail::open(strORVEL_Android_URL);
}

void MenuManager::Call_Mall() {
    sceneops::playSound("button");
    contact_mail::open(contact_mail::address(contact_mail::setting("contactMail")));
}

void MenuManager::closePopupObj(const eng::Args& name) {
    sceneops::playSound("cancel");
    if (name[0] == "Help") MyMethod::setDestroyObj(goAllHelp);
    else if (name[0] == "PrivacyPolicy") MyMethod::setDestroyObj(goPrivacyPolicy);
    else if (name[0] == "Self") {
        // The footer comes first because destroySelf destroys the object this handler belongs to.
        giveFooterBack();
        destroySelf();
    }
}

// The footer's menu button hid the footer to open the menu; closing the menu brings it back
// with no sound of the stage's own, so that one press plays one "cancel".
void MenuManager::giveFooterBack() {
    if (StgBase* stage = sceneStage()) stage->initFooterMenu();
}

StgBase* MenuManager::sceneStage() {
    eng::ObjRef manager = eng::world().findWithTag("SceneManager");
    // An object that carries the tag but has no StgBase also gives null, so callers have to test
    // the result.
    return manager ? manager->getComponent<StgBase>() : nullptr;
}

void MenuManager::destroySelf() {
    // Both volumes are written before the object is destroyed, while the members still hold them.
    storeFloat("fBGMVolume", fTmp);
    storeFloat("fSEVolume", fTmp2);
    MyMethod::setDestroyObj(gameObject());
}

eng::Routine MenuManager::scGoToNextScene(eng::Args scene) {
    // In the game scene the menu's exit is one of the stage's routes out: a stage already
    // leaving by another route keeps that one.
    StgBase* stage = sceneStage();
    // Asked before the sound, the stored flag and the fade, so a refused exit changes nothing.
    // Without a stage the routine simply goes on.
    if (stage && !stage->beginLeaving("the menu's exit")) co_return;
    sceneops::playSound("button");
    storeInt("iPlayingGameContinue", 1);
    AppManager* app = AppManager::instance();
    if (app) {
        app->strLoadScene = scene[0];
        // Leaving through the menu ends a side story or an ending run.
        app->bSSFlg = app->bEndingFlg = false;
    }
    MyMethod::setObj("Common/BlackFadeOut_Panel5", "Middle", goBlackFadeOut);
    eng::ObjRef fade = goBlackFadeOut ? goBlackFadeOut->findChild("Fade") : eng::ObjRef{};
    // Equal to the wait below, so the scene moves when the fade is complete; change the two
    // together.
    if (auto* tween = fade ? fade->getComponent<eng::TweenAlpha>() : nullptr) tween->duration = 1.0f;
    auto* audio = AudioManager::instance();
    if (audio && app) audio->_StopEffect(app->strBGMName, 0.8f);
    co_await eng::seconds(1.0);
    // Remaining sounds are destroyed only after the wait, which gives the music stop requested
    // above its time to run.
    if (audio) audio->_ALLSoundDestroy();
    if (app) app->setMoveScene("Load");
}
