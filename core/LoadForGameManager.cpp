// Between-stages scene: start-up, sounds, placing and the small helpers of the other areas.
#include "core/LoadForGameManager.h"

#include <charconv>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyCSVLoad.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/TicketConfirm.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Network.h"
#include "engine/services/Platform.h"

ENG_DEFINE_COMPONENT(LoadForGameManager)

namespace {

constexpr int kLineNoNetwork = 73;

// Decimal text as a number; 0 for anything else (the arrays come from the application
// object's numbers, so this only guards against a template's stray text).
int toInt(const std::string& text) {
    // "12a" parses as 12 but stops before the end of the text, so it gives 0; so do " 5", since
    // from_chars skips no blanks, empty text, and a number too large for an int.
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A platform without a network service counts as offline, not as an error.
bool networkReachable() {
    const eng::Network* net = eng::platform().network;
    return net && net->reachable();
}

}  // namespace

// startRoutine and wireYes reach members by these quoted names, so renaming one here means
// changing those calls and the templates too.
void LoadForGameManager::describe(eng::ClassBuilder<LoadForGameManager>& b) {
    b.field("goMiddleObj", &LoadForGameManager::goMiddleObj);
    b.field("goAllNotActive", &LoadForGameManager::goAllNotActive);
    b.field("goNotNetLabel", &LoadForGameManager::goNotNetLabel);
    b.field("uilText", &LoadForGameManager::uilText);
    b.method("setParrentObj", &LoadForGameManager::setParrentObj);
    b.routine("scSetSound", &LoadForGameManager::scSetSound);
    b.routine("scPopUpTicket", &LoadForGameManager::scPopUpTicket);
    b.routine("scMovieChk", &LoadForGameManager::scMovieChk);
    b.method("goToNextScene", &LoadForGameManager::goToNextScene);
    b.routine("scGoToNextScene", &LoadForGameManager::scGoToNextScene);
    b.method("setGoToMypagePop", &LoadForGameManager::setGoToMypagePop);
    b.routine("scGoToMyPage", &LoadForGameManager::scGoToMyPage);
    b.method("setChapAndStg", &LoadForGameManager::setChapAndStg);
    b.method("closePopupObj", &LoadForGameManager::closePopupObj);
    b.method("redrawTicketConfirm", &LoadForGameManager::redrawTicketConfirm);
    b.method("closeLoginPop", &LoadForGameManager::closeLoginPop);
    b.method("reStartThisScene", &LoadForGameManager::reStartThisScene);
}

void LoadForGameManager::start() {
    AppManager* app = AppManager::instance();
    if (!app || !PPManager::instance()) {
        eng::Log::write("LoadForGameManager: the application object or the save data is missing; nothing is offered");
        return;
    }
    // Comes after the null check, since it uses the application object unguarded, and before the
    // network test, so that the parent for pop-ups is set offline as well.
    setParrentObj();
    if (!networkReachable()) {
        if (uilText) uilText->text = MyCSVLoad::_TextReplacement(app->strAppManagerLoadText[kLineNoNetwork], '@');
        if (goNotNetLabel) goNotNetLabel->setActive(true);
        // Offline leaves before scSetSound, which both registers the sounds and asks the question;
        // reStartThisScene leads to this test again.
        return;
    }
    startRoutine("scSetSound");
}

void LoadForGameManager::setParrentObj() { AppManager::instance()->goMiddleObj = goMiddleObj; }

eng::Routine LoadForGameManager::scSetSound() {
    AppManager* app = AppManager::instance();
    if (!app->strBGMName.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->_StopEffect(app->strBGMName, 0.4f);
        // The wait matches the 0.4 given to _StopEffect, so that setAudio, which calls
        // _ALLSoundDestroy, does not run before that time is over. With no music name there is no
        // wait.
        co_await eng::seconds(0.4);
    }
    setAudio();
    popupConfirmTicketUse(nextStageArgs());
}

void LoadForGameManager::setAudio() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    audio->_ALLSoundDestroy();
    const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
    // These are the names playSE is called with in this scene; a new effect has to be added here
    // too, as _ALLSoundDestroy has run just before.
    for (const char* name : {"startbutton", "button", "cancel", "pera"})
        audio->_SetData(name, enumSoundType::SE, false, volume, false);
}

// goObj is overwritten even when nothing could be made, and an object it held before is not
// destroyed here, so a pop-up to be replaced has to be destroyed beforehand.
eng::ObjRef LoadForGameManager::setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj) {
    goObj = MyMethod::setInstantiate(path);
    if (goObj && setPos == "Middle") MyMethod::setParrent(goObj, goMiddleObj);
    return goObj;
}

void LoadForGameManager::closeLoginPop() {
    playSE("cancel");
    AppManager* app = AppManager::instance();
    // The login pop-up is held by the application object, so the reference is cleared there once
    // the pop-up is destroyed.
    MyMethod::setDestroyObj(app->goLogin);
    app->goLogin.reset();
}

// Loads the running scene directly, without the relay scene or a change to strLoadScene, so
// start() runs anew.
void LoadForGameManager::reStartThisScene() { eng::world().loadScene(eng::world().activeScene()); }

bool LoadForGameManager::chkNonTicket(const eng::Args& strAry) const {
    return ticket::isFreeStage(toInt(strAry[0]), toInt(strAry[1]));
}

// Asks about the challenge numbers, which name the offered stage only once setChallenge has run.
bool LoadForGameManager::chkNonTicket() const {
    const AppManager* app = AppManager::instance();
    return ticket::isFreeStage(app->iChallengeChapter, app->iChallengeStgNum);
}

eng::Args LoadForGameManager::nextStageArgs() {
    const AppManager* app = AppManager::instance();
    return eng::Args{std::to_string(app->iNextChapter), std::to_string(app->iNextStgNum), "1"};
}

bool LoadForGameManager::isCleared(const eng::Args& strAry) {
    // For {"2", "5", "1"} this reads flag 5 of "sStage2_Comp"; an answer other than "1" counts as
    // not cleared.
    return PPManager::instance()->chkStrFlg("sStage" + strAry[0] + "_Comp", toInt(strAry[1])) == "1";
}

void LoadForGameManager::setChallenge(const eng::Args& strAry) {
    AppManager* app = AppManager::instance();
    app->iChallengeChapter = toInt(strAry[0]);
    app->iChallengeStgNum = toInt(strAry[1]);
}

std::string LoadForGameManager::stageTarget() { return AppManager::instance()->bScGoToStart ? "StartStage" : "Game"; }

void LoadForGameManager::playSE(const std::string& name) {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}
