/*
 * Runs the title scene from entry to exit. On start it loads the stored volumes, registers the
 * sounds with them, changes the music and picks a picture variant from the save store. The variant
 * number stays in iTitleType, and the animation hooks test it to decide whether their part of the
 * picture appears. The data-transfer screens are tracked in goHikitugi and goErrorPopUp so that
 * each can be replaced or closed later. Leaving goes through a fade and the scene "Load", which
 * gets its target from the application object.
 */
#include "frontend/TitleManager.h"

#include <algorithm>
#include <array>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "frontend/DataTransferScreens.h"
#include "stage/HolderPlacement.h"

namespace {

// Music a stage may leave playing: the title theme starts afresh over its fade.
constexpr std::array<const char*, 6> kStageMusic{"kintyou", "kanashi", "suiri2", "gogogo", "zinmon", "jinari"};
// Local height of the logo for variants 3 to 6. Only y is replaced, so x and z keep the scene's
// own values.
constexpr float kLowLogoY = -325.0f;

bool oneOf(int t, std::initializer_list<int> set) {
    for (int v : set)
        if (t == v) return true;
    return false;
}

void show(const eng::ObjRef& obj) {
    if (obj) obj->setActive(true);
}

}  // namespace

ENG_DEFINE_COMPONENT(TitleManager)

void TitleManager::describe(eng::ClassBuilder<TitleManager>& b) {
    // The quoted names are how the scene reaches these members, so renaming one here means
    // renaming it there too. scGoToNextScene is bound as a routine because it waits partway
    // through.
    b.field("iTitleType", &TitleManager::iTitleType);
    b.field("goTopObj", &TitleManager::goTopObj);
    b.field("goMiddleObj", &TitleManager::goMiddleObj);
    b.field("goBottomObj", &TitleManager::goBottomObj);
    b.field("goAllNotActive", &TitleManager::goAllNotActive);
    b.field("goCharas_Top", &TitleManager::goCharas_Top);
    b.field("goCharas_Bottom", &TitleManager::goCharas_Bottom);
    b.field("goLogoObj", &TitleManager::goLogoObj);
    b.field("goTitleLogo", &TitleManager::goTitleLogo);
    b.field("goHungMan", &TitleManager::goHungMan);
    b.method("setStartSetting", &TitleManager::setStartSetting);
    b.method("startTitleEffect", &TitleManager::startTitleEffect);
    b.method("openHikitugiSettei", &TitleManager::openHikitugiSettei);
    b.method("closePopupObj", &TitleManager::closePopupObj);
    b.method("chkErrorCode", &TitleManager::chkErrorCode);
    b.method("copyMoji", &TitleManager::copyMoji);
    b.routine("scGoToNextScene", &TitleManager::scGoToNextScene);
    b.method("playLogoAnim", &TitleManager::playLogoAnim);
    b.method("playTopCharaAnim", &TitleManager::playTopCharaAnim);
    b.method("playLogoAnimFromHungman", &TitleManager::playLogoAnimFromHungman);
    b.method("playHungManAnim", &TitleManager::playHungManAnim);
    b.method("playHungManAnimFromChara1", &TitleManager::playHungManAnimFromChara1);
    b.method("playHungManAnimFromChara2", &TitleManager::playHungManAnimFromChara2);
}

void TitleManager::start() {
    auto* app = AppManager::instance();
    // Whatever way led here (an epilogue, a game over, a side story's end), the title starts
    // the game afresh: no side story or ending run stays marked.
    if (app) app->bSSFlg = app->bEndingFlg = false;
    if (app && AudioManager::instance()) {
        // The order matters: registration passes on the volumes just read, and a sound is
        // registered before it is played.
        readVolumes();
        registerSounds();
        app->strBGMName = "title";
        audioEffectAndPlay();
        setParrentObj();
    } else {
        eng::Log::write("TitleManager: no application object or audio player; the title stays silent");
    }
    // Outside the check on purpose: the picture is set up even when the title has to stay silent.
    setStartSetting();
}

// Needs the application object, which start() has checked. A volume never stored counts as 1.0.
// The keys are spelled differently from the fields they fill, and changing a key would lose the
// players' stored setting.
void TitleManager::readVolumes() {
    auto& app = *AppManager::instance();
    const eng::PrefStore& prefs = saveStore();
    app.fBGMVolme = prefs.getFloat("fBGMVolume", 1.0f);
    app.fSEVolme = prefs.getFloat("fSEVolume", 1.0f);
}

// Needs both the application object and the audio player. "title" is the one BGM entry and takes
// the music volume; the other four are effects and take the effect volume.
void TitleManager::registerSounds() {
    auto& app = *AppManager::instance();
    auto& audio = *AudioManager::instance();
    audio._SetData("kati2", enumSoundType::SE, false, app.fSEVolme, false);
    audio._SetData("pera", enumSoundType::SE, false, app.fSEVolme, false);
    audio._SetData("title", enumSoundType::BGM, false, app.fBGMVolme, true);
    audio._SetData("button", enumSoundType::SE, false, app.fSEVolme, false);
    audio._SetData("cancel", enumSoundType::SE, false, app.fSEVolme, false);
}

void TitleManager::audioEffectAndPlay() {
    auto* audio = AudioManager::instance();
    if (!audio) return;
    // Asked before the fade below is requested, so the answer describes the music as it was on
    // entry.
    const bool stageMusic =
        std::any_of(kStageMusic.begin(), kStageMusic.end(), [&](const char* m) { return audio->isPlaySound(m); });
    // Whatever music still plays (a stage's, a side story's) fades: the title theme plays alone.
    audio->_StopEffect_SoundType(enumSoundType::BGM, 2.0f, "title");
    // With "jinari" playing on entry, the theme is started in any case. With none of the listed
    // stage tracks playing, a theme that is already running is left to continue instead of being
    // restarted.
    if (stageMusic || !audio->isPlaySound("title")) audio->_Play("title");
}

void TitleManager::setParrentObj() {
    if (auto* app = AppManager::instance()) app->goMiddleObj = goMiddleObj;
}

int TitleManager::setTitleType() {
    return saveStore().getInt("iTitleImgType", 1);
}

// iTitleType must be set before changeStartOn, because playLogoAnim reads the field and not the
// parameter.
void TitleManager::setStartSetting() {
    iTitleType = setTitleType();
    changeStartOn(iTitleType);
}

// Variants 1 and 2 open with the logo alone. Variant 3 shows the bottom characters at x 90 without
// Chara2, 4 and 5 show them with Chara2, and 6 adds both faces. Everything else in the picture is
// left to the animation hooks.
void TitleManager::changeStartOn(int iTypeNo) {
    if (oneOf(iTypeNo, {1, 2})) {
        delayLogoTweens();
        playLogoAnim();
        return;
    }
    if (!oneOf(iTypeNo, {3, 4, 5, 6}) || !goCharas_Bottom) return;
    if (iTypeNo == 3) {
        goCharas_Bottom->localPosition.x = 90.0f;
        MyMethod::ctrlChild(goCharas_Bottom, "Chara2", false);
    } else {
        showBottomChild("Chara2");
    }
    if (iTypeNo == 6) {
        showBottomChild("Chara1/Face");
        showBottomChild("Chara2/Face");
    }
    // Shown last, so the position and the children are already set when the group turns active.
    show(goCharas_Bottom);
}

// Runs before the logo is shown, so its tweens start with the delay in place. The value is
// assigned, not added, so redrawing the variant keeps it at one second.
void TitleManager::delayLogoTweens() {
    if (!goTitleLogo) return;
    if (auto* alpha = goTitleLogo->getComponent<eng::TweenAlpha>()) alpha->delay = 1.0f;
    if (auto* scale = goTitleLogo->getComponent<eng::TweenScale>()) scale->delay = 1.0f;
}

void TitleManager::showBottomChild(const std::string& path) { MyMethod::ctrlChild(goCharas_Bottom, path, true); }

void TitleManager::lowerLogo() {
    if (goLogoObj) goLogoObj->localPosition.y = kLowLogoY;
}

void TitleManager::showLogo() { show(goLogoObj); }
void TitleManager::showHungMan() { show(goHungMan); }

// Reached both from changeStartOn and as an animation hook. For variant 5 the logo moves to y -325
// and then appears; for 1 and 2 it appears at the height the scene gives it.
void TitleManager::playLogoAnim() {
    if (oneOf(iTitleType, {3, 4, 5, 6})) lowerLogo();
    showLogo();
}

void TitleManager::playTopCharaAnim() {
    if (oneOf(iTitleType, {5, 6})) show(goCharas_Top);
}

// Variants 3 and 4 get the lowered logo here, while 5 and 6 get nothing and rely on playLogoAnim
// for theirs. Variant 2 shows the logo at its normal height.
void TitleManager::playLogoAnimFromHungman() {
    if (oneOf(iTitleType, {3, 4})) lowerLogo();
    if (!oneOf(iTitleType, {5, 6})) showLogo();
}

// This hook and the next two share out the variants: 2 passes here, 3 in the Chara1 hook, and 4 to
// 6 in the Chara2 hook. Variant 1 passes in none of them, so goHungMan stays as the scene has it.
void TitleManager::playHungManAnim() {
    if (iTitleType == 2) showHungMan();
}

void TitleManager::playHungManAnimFromChara1() {
    if (iTitleType == 3) showHungMan();
}

void TitleManager::playHungManAnimFromChara2() {
    if (oneOf(iTitleType, {4, 5, 6})) showHungMan();
}

// Overwrites the handle without destroying what it held, so a caller replacing a screen destroys
// the old one first.
eng::ObjRef TitleManager::setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj) {
    goObj = holders::place(path, setPos, goTopObj, goMiddleObj, goBottomObj);
    return goObj;
}

// For objects nobody needs to reach again: goTmp holds the handle only during the call, and the
// placed object stays in the scene.
void TitleManager::setObj(const std::string& path, const std::string& setPos) {
    setObj(path, setPos, goTmp);
    goTmp = {};
}

// The arguments are taken by value because they are read again after the wait, when a reference to
// the caller's could be dangling. The first one must be present.
eng::Routine TitleManager::scGoToNextScene(eng::Args strNextSceneName) {
    if (auto* audio = AudioManager::instance()) audio->_Play("kati2");
    show(goAllNotActive);
    // The fade lasts as long as the wait below, so the screen is dark when the scene changes.
    // Change both times together.
    if (setObj("Common/BlackFadeOut", "Middle", goFade))
        if (auto* fade = goFade->getComponent<eng::TweenAlpha>()) fade->duration = 0.7f;
    co_await eng::seconds(0.7);
    auto* app = AppManager::instance();
    if (!app) co_return;
    // Set before the move, since the scene "Load" is only a stop on the way to this one.
    app->strLoadScene = strNextSceneName[0];
    app->setMoveScene("Load");
}

void TitleManager::startTitleEffect() {
    if (auto* audio = AudioManager::instance()) audio->_Play("cancel");
    closeHikitugi();
}

// Redraws from the variant already in iTitleType; the save store is not read again.
void TitleManager::closeHikitugi() {
    eng::world().destroy(goHikitugi);
    goHikitugi = {};
    changeStartOn(iTitleType);
}

void TitleManager::placeSettings() {
    // One tracked screen at a time: an untracked one could never be closed again.
    eng::world().destroy(goHikitugi);
    // The labels belong to the new screen, so they are filled only after it has been placed.
    setObj(dataTransfer::templatePath(dataTransfer::Screen::Settings), "Middle", goHikitugi);
    dataTransfer::fillLabels(goHikitugi, dataTransfer::Screen::Settings);
}

void TitleManager::openHikitugiSettei() {
    if (auto* audio = AudioManager::instance()) audio->_Play("pera");
    placeSettings();
}

// The first argument names the pop-up. Closing "error" brings up a freshly built settings screen,
// while closing "hikitugiMenu" returns to the title picture. An unknown name still plays the sound
// and is then logged.
void TitleManager::closePopupObj(const eng::Args& name) {
    if (auto* audio = AudioManager::instance()) audio->_Play("cancel");
    if (name[0] == "hikitugiMenu") return closeHikitugi();
    if (name[0] == "error") {
        eng::world().destroy(goErrorPopUp);
        goErrorPopUp = {};
        return placeSettings();
    }
    eng::Log::write("TitleManager.closePopupObj: no pop-up \"" + name[0] + "\" here");
}

// The previous pop-up goes first, so a second error replaces it instead of stacking on top. The
// settings screen stays tracked in goHikitugi until the error is closed.
void TitleManager::chkErrorCode(int code) {
    eng::world().destroy(goErrorPopUp);
    setObj(dataTransfer::kErrorPopup, "Middle", goErrorPopUp);
    dataTransfer::showError(goErrorPopUp, code, true);
}

// Works on the tracked settings screen, so it belongs after placeSettings.
void TitleManager::copyMoji() { dataTransfer::copyIdentifier(goHikitugi, true); }
