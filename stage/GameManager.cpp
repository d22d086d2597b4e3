/*
 * Holds the game scene's shared objects and attaches the script of the stage to be played. On
 * start it fills the talk object, publishes the middle holder and then picks a side story or a
 * chapter stage from the application object's flags, attaching it by name to its own object. The
 * remaining methods serve the running stage: sound switch, input release, hint pop-up and a stored
 * progress string. The hint pop-up is tracked in goPopUpHint, which both the opening and the
 * closing method use.
 */
#include "stage/GameManager.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/StageRegistry.h"

ENG_DEFINE_COMPONENT(GameManager)

void GameManager::describe(eng::ClassBuilder<GameManager>& b) {
    // These names tie the scene's objects to the fields, so a field renamed here must be renamed
    // in the scene data as well.
    b.field("goTopObj", &GameManager::goTopObj);
    b.field("goMiddleObj", &GameManager::goMiddleObj);
    b.field("goBottomObj", &GameManager::goBottomObj);
    b.field("goAllNotActive", &GameManager::goAllNotActive);
    b.field("goMask", &GameManager::goMask);
    b.field("goOverRay", &GameManager::goOverRay);
    b.field("goPopUpBack", &GameManager::goPopUpBack);
    b.field("goFadeIn", &GameManager::goFadeIn);
    b.field("goFadeOut", &GameManager::goFadeOut);
    b.field("goFooter", &GameManager::goFooter);
    b.field("goMenuBtn", &GameManager::goMenuBtn);
    b.field("goFileBtn", &GameManager::goFileBtn);
    b.field("goMoveBtn", &GameManager::goMoveBtn);
    b.field("goSearchBtn", &GameManager::goSearchBtn);
    b.field("goFileMenu", &GameManager::goFileMenu);
    b.field("goSearchMenu", &GameManager::goSearchMenu);
    b.field("goMoveMenu", &GameManager::goMoveMenu);
    b.field("goNowPlacePanel", &GameManager::goNowPlacePanel);
    b.field("goMoveScrollBtn", &GameManager::goMoveScrollBtn);
    b.field("goArchiveMenu", &GameManager::goArchiveMenu);
    b.field("goItemBack", &GameManager::goItemBack);
    b.field("goZmBgCancel", &GameManager::goZmBgCancel);
    b.field("UilPlaceNameRabel", &GameManager::UilPlaceNameRabel);
    b.field("goTalkCommon", &GameManager::goTalkCommon);
    b.field("uilFullLabel", &GameManager::uilFullLabel);
    b.field("UilNameRabel", &GameManager::UilNameRabel);
    b.field("goNamePlate", &GameManager::goNamePlate);
    b.field("goTap", &GameManager::goTap);
    b.field("goSkip", &GameManager::goSkip);
    b.field("goTyperText", &GameManager::goTyperText);
    b.field("goComment", &GameManager::goComment);
    b.field("goBackLog", &GameManager::goBackLog);
    b.field("uilBackLog", &GameManager::uilBackLog);
    b.field("strChoiceName", &GameManager::strChoiceName);
    b.field("goFullBody", &GameManager::goFullBody);
    b.field("goFace", &GameManager::goFace);
    b.field("goEye", &GameManager::goEye);
    describeAtlases(b);
    b.field("goEXP", &GameManager::goEXP);
    b.field("goEXPhide", &GameManager::goEXPhide);
    b.field("uilJinmonQuestion", &GameManager::uilJinmonQuestion);
    b.field("bGameOver", &GameManager::bGameOver);
    b.field("iItemMaxNum", &GameManager::iItemMaxNum);
    b.field("goZmItemBg", &GameManager::goZmItemBg);
    b.field("goArrItemSelectBg", &GameManager::goArrItemSelectBg);
    b.field("goHintBtn", &GameManager::goHintBtn);
    b.field("goAppGetToLink", &GameManager::goAppGetToLink);
    b.field("goPopUpHint", &GameManager::goPopUpHint);
    b.field("goTicketGaugePoint", &GameManager::goTicketGaugePoint);
    b.field("uiliStockTicketNo", &GameManager::uiliStockTicketNo);
    b.field("goAM5", &GameManager::goAM5);
    b.field("bLocalazeEng", &GameManager::bLocalazeEng);
    b.field("uisSound", &GameManager::uisSound);

    // The three methods that can be called by name; the others are reached from code.
    b.method("setSEOnOff", &GameManager::setSEOnOff);
    b.method("touchAvailable", &GameManager::touchAvailable);
    b.method("resetPopUpHint", &GameManager::resetPopUpHint);
}

// Kept apart from describe() for its length. The numbering has gaps: 12 to 39, 45, 46 and 52 have
// no field, so the names can't be produced by counting from 1 to 58.
void GameManager::describeAtlases(eng::ClassBuilder<GameManager>& b) {
    b.field("uiaFullBodyChara_01", &GameManager::uiaFullBodyChara_01);
    b.field("uiaFullBodyChara_02", &GameManager::uiaFullBodyChara_02);
    b.field("uiaFullBodyChara_03", &GameManager::uiaFullBodyChara_03);
    b.field("uiaFullBodyChara_04", &GameManager::uiaFullBodyChara_04);
    b.field("uiaFullBodyChara_05", &GameManager::uiaFullBodyChara_05);
    b.field("uiaFullBodyChara_06", &GameManager::uiaFullBodyChara_06);
    b.field("uiaFullBodyChara_07", &GameManager::uiaFullBodyChara_07);
    b.field("uiaFullBodyChara_08", &GameManager::uiaFullBodyChara_08);
    b.field("uiaFullBodyChara_09", &GameManager::uiaFullBodyChara_09);
    b.field("uiaFullBodyChara_10", &GameManager::uiaFullBodyChara_10);
    b.field("uiaFullBodyChara_11", &GameManager::uiaFullBodyChara_11);
    b.field("uiaFullBodyChara_40", &GameManager::uiaFullBodyChara_40);
    b.field("uiaFullBodyChara_41", &GameManager::uiaFullBodyChara_41);
    b.field("uiaFullBodyChara_42", &GameManager::uiaFullBodyChara_42);
    b.field("uiaFullBodyChara_43", &GameManager::uiaFullBodyChara_43);
    b.field("uiaFullBodyChara_44", &GameManager::uiaFullBodyChara_44);
    b.field("uiaFullBodyChara_47", &GameManager::uiaFullBodyChara_47);
    b.field("uiaFullBodyChara_48", &GameManager::uiaFullBodyChara_48);
    b.field("uiaFullBodyChara_49", &GameManager::uiaFullBodyChara_49);
    b.field("uiaFullBodyChara_50", &GameManager::uiaFullBodyChara_50);
    b.field("uiaFullBodyChara_51", &GameManager::uiaFullBodyChara_51);
    b.field("uiaFullBodyChara_53", &GameManager::uiaFullBodyChara_53);
    b.field("uiaFullBodyChara_54", &GameManager::uiaFullBodyChara_54);
    b.field("uiaFullBodyChara_55", &GameManager::uiaFullBodyChara_55);
    b.field("uiaFullBodyChara_56", &GameManager::uiaFullBodyChara_56);
    b.field("uiaFullBodyChara_57", &GameManager::uiaFullBodyChara_57);
    b.field("uiaFullBodyChara_58", &GameManager::uiaFullBodyChara_58);
}

// The stage script is attached last, so the talk object and the published middle holder are ready
// for it.
void GameManager::start() {
    getTalkObj();
    setParrentObj();
    const AppManager* app = AppManager::instance();
    // Without an application object this falls to the chapter branch, which then asks for
    // "Stg0_0". The title scene clears bSSFlg on entry, so the flag has to be set again after it
    // for a side story to be chosen.
    if (app && app->bSSFlg)
        addProfileScript();
    else
        addStgScript();
}

// The full label is looked up below the talk object. Without a talk object both handles become
// empty, so no handle from earlier is left behind.
void GameManager::getTalkObj() {
    C_TalkObj.goParrent = goTalkCommon;
    C_TalkObj.goFullLabel = goTalkCommon ? goTalkCommon->findChild("FullLabel") : eng::ObjRef{};
}

// The title scene writes the same field, so it points to the holder of whichever of these scenes
// started last.
void GameManager::setParrentObj() {
    if (AppManager* app = AppManager::instance()) app->goMiddleObj = goMiddleObj;
}

// iSSNum 3 attaches "SSChara3". Only 1 to 10 are accepted; a missing application object gives 0
// and ends in the same log line as a wrong number, with the scene left without a stage.
void GameManager::addProfileScript() {
    const AppManager* app = AppManager::instance();
    const int n = app ? app->iSSNum : 0;
    if (n < 1 || n > 10) {
        eng::Log::write("game scene: side story " + std::to_string(n) + " does not exist; no stage attached");
        return;
    }
    StageRegistry::attach("SSChara" + std::to_string(n), object());
}

// Chapter 2 with stage 4 gives "Stg2_4". The numbers are not checked here, so the name must be one
// the registry knows.
void GameManager::addStgScript() {
    const AppManager* app = AppManager::instance();
    const int chapter = app ? app->iChallengeChapter : 0;
    const int stage = app ? app->iChallengeStgNum : 0;
    StageRegistry::attach("Stg" + std::to_string(chapter) + "_" + std::to_string(stage), object());
}

// bSound holds the current state and each call flips it, even when there is no audio device. The
// icon follows: "establish_sound1" for muted, "establish_sound2" for audible. The master volume is
// switched, so music is silenced along with the effects.
void GameManager::setSEOnOff() {
    eng::AudioDevice* audio = eng::platform().audio;
    if (bSound) {
        if (audio) audio->setMasterVolume(0);
        if (uisSound) uisSound->spriteName = "establish_sound1";
        bSound = false;
        return;
    }
    // The volume comes up before the button sound is played, otherwise the click would start
    // muted. Switching off plays no click at all.
    if (audio) audio->setMasterVolume(1);
    if (AudioManager* am = AudioManager::instance()) am->_Play("button");
    if (uisSound) uisSound->spriteName = "establish_sound2";
    bSound = true;
}

// Hides the blocking object and the fade-in once the stage can take input. Without an application
// object the exception below can't apply, and both are hidden.
void GameManager::touchAvailable() {
    const AppManager* app = AppManager::instance();
    // Chapter 1 stage 0 releases input itself.
    if (app && app->iChallengeChapter == 1 && app->iChallengeStgNum == 0) return;
    if (goAllNotActive) goAllNotActive->setActive(false);
    if (goFadeIn) goFadeIn->setActive(false);
}

// The handle is emptied after the destroy, so goPopUpHint doesn't keep referring to a pop-up that
// is gone.
void GameManager::resetPopUpHint() {
    if (AudioManager* am = AudioManager::instance()) am->_Play("cancel");
    MyMethod::setDestroyObj(goPopUpHint);
    goPopUpHint.reset();
}

// Creates the template first and then hangs it under the middle holder. Whatever goObj held before
// is overwritten and not destroyed, so a caller that replaces an object removes the old one
// itself.
eng::ObjRef GameManager::setMiddleObj(const std::string& strPath, eng::ObjRef& goObj) {
    goObj = MyMethod::setInstantiate(strPath);
    MyMethod::setParrent(goObj, goMiddleObj);
    return goObj;
}

// Does by hand what setMiddleObj leaves to its caller: the current hint is destroyed and its
// handle emptied before the new one takes its place. Because it uses the same field,
// resetPopUpHint closes this pop-up too.
void GameManager::shoPopUpAppGetMovie() {
    MyMethod::setDestroyObj(goPopUpHint);
    goPopUpHint.reset();
    setMiddleObj("Common/ForHintToMove", goPopUpHint);
}

// Builds a string of repeated marks closed by a "0" and stores it under the key, replacing the
// earlier value. The loop includes iNo, so there is one mark more than the number says: iNo 2 with
// "1" gives "1110", and iNo 0 gives "10". A negative iNo leaves just "0". Without a PPManager
// nothing is stored.
void GameManager::addStr(int iNo, const std::string& strChar, const std::string& strKeyName) {
    std::string value;
    for (int i = 0; i <= iNo; ++i) value += strChar;
    value += "0";
    if (PPManager* pp = PPManager::instance()) pp->setPP(strKeyName, value);
}

// These two only hand on names that no class defines; the log line is their whole effect.
void GameManager::ctrlPopUpAfterMovieCM() { eng::world().sendMessage(gameObject(), "moveAppGetLink", eng::Args{}); }

void GameManager::moveTitleScene() { startRoutine("scMoveTitleScene"); }
