// The epilogue: its still's animation, the record of the finished game and the review request.
#include "chapters/chapter5/Epilogue.h"

#include "chapters/chapter5/ClosingFade.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"

namespace {

constexpr int kFinishedTitle = 6;  // the title's last picture
// The closing fade covers the footer and the talk window but stays under the review pop-ups,
// which would otherwise be drawn beneath the black and never seen.
constexpr int kFadeUnderPopUp = 100;

void playChildTween(const eng::ObjRef& still, const char* child, bool bForward) {
    eng::ObjRef obj = still ? still->findChild(child) : eng::ObjRef{};
    auto* tween = obj ? obj->getComponent<eng::TweenAlpha>() : nullptr;
    if (!tween) return;
    if (bForward) {
        tween->resetToBeginning();
        tween->playForward();
    } else {
        tween->playReverse();
    }
}

int savedNumber(const char* key) {
    return saveStore().getInt(key, 0);
}

}  // namespace

ENG_DEFINE_COMPONENT(Stg5_31)

void Stg5_31::describe(eng::ClassBuilder<Stg5_31>& b) {
    b.field("goBlackFadeOut", &Stg5_31::goBlackFadeOut);
    b.routine("scReviewPopUp", &Stg5_31::scReviewPopUp);
    b.routine("scGoToNextScene", &Stg5_31::scGoToNextScene);
    b.method("callRevie", &Stg5_31::callRevie);
    b.method("resetPopUpRevie", &Stg5_31::resetPopUpRevie);
}

Ch45Plan Stg5_31::plan() const {
    Ch45Plan p;
    p.iView = 52;
    p.music = Ch45Music::Play;
    p.strMusic = "natsu";
    p.bGuardedBody = true;
    return p;
}

// The file cannot be opened in the epilogue: its button is grey and does not react.
void Stg5_31::StartStg() {
    setAudio();
    setStartBg();
    setButtonColorGray();
    if (GameManager* gm = GC_GameManager.get(); gm && gm->goFileBtn) {
        if (auto* sprite = gm->goFileBtn->getComponent<eng::Sprite>()) sprite->color = eng::Color::from8(70, 70, 70, 255);
        if (auto* collider = gm->goFileBtn->getComponent<eng::BoxCollider>()) collider->setEnabled(false);
    }
    startRoutine("scFirstAction");
}

// Talk 1's still: the two figures change and fade at these rows.
void Stg5_31::onRow(int iTalk, int iRow) {
    if (iTalk != 1 || !goStill) return;
    switch (iRow) {
        case 15: MyMethod::ctrlChild(goStill, "b1", true); break;
        case 16:
            MyMethod::ctrlChild(goStill, "a1", false);
            MyMethod::ctrlChild(goStill, "a2", true);
            break;
        case 17:
            MyMethod::ctrlChild(goStill, "b1", false);
            MyMethod::ctrlChild(goStill, "b2", true);
            break;
        case 26:
            MyMethod::ctrlChild(goStill, "a2", false);
            MyMethod::ctrlChild(goStill, "b2", false);
            MyMethod::ctrlChild(goStill, "b1", true);
            playChildTween(goStill, "b1", true);
            break;
        case 28: MyMethod::ctrlChild(goStill, "a3", true); break;
        case 30:
            playChildTween(goStill, "a3", false);
            playChildTween(goStill, "b1", false);
            break;
        default: break;
    }
}

void Stg5_31::onTalkEnd(int iTalk) {
    if (iTalk == 1) resetStill();
    if (iTalk == 2) {
        recordFinished();
        startRoutine("scReviewPopUp");
    }
}

// The title picture only grows; both writes are saved at once.
void Stg5_31::recordFinished() {
    PPManager* pp = PPManager::instance();
    AppManager* app = AppManager::instance();
    if (!pp) return;
    if (savedNumber("iTitleImgType") <= kFinishedTitle - 1) pp->setPP("iTitleImgType", kFinishedTitle);
    if (app)
        pp->upDateStringPrefs("sStage" + std::to_string(app->iChallengeChapter) + "_Comp", app->iChallengeStgNum,
                              chkStgCount(app->iChallengeChapter), '1');
}

// The game is finished: from here the stage only leaves, by the title. The blocker keeps the
// footer's menu from leaving the epilogue as an interrupted stage during the fade; the review
// request, drawn over the fade, covers the screen itself.
eng::Routine Stg5_31::scReviewPopUp() {
    if (!beginLeaving("scReviewPopUp", runningRoutine())) co_return;
    handOverLeaving({"scGoToNextScene"});
    setAllNotActive(true);
    MyMethod::setObj("Common/FadeOut", "Middle", goBlackFadeOut);
    if (auto* tween = goBlackFadeOut ? goBlackFadeOut->getComponent<eng::TweenAlpha>() : nullptr) tween->duration = 3.0f;
    if (auto* sprite = goBlackFadeOut ? goBlackFadeOut->getComponent<eng::Sprite>() : nullptr) sprite->depth = kFadeUnderPopUp;
    co_await eng::seconds(4.0);
    if (savedNumber("iReview") != 0) {
        startRoutine(scGoToNextScene({"Title"}), "scGoToNextScene");
    } else {
        setAllNotActive(false);
        setPopUp({"Review", "61"});
    }
}

void Stg5_31::callRevie() {
    MyMethod::setDestroyObj(goPopUp);
    goPopUp.reset();
    // The store page is the social component's: it is reached by name, as its buttons reach it.
    if (eng::ObjRef social = eng::world().findWithTag("SocialManager", true)) eng::world().sendMessage(social, "call_ReviewURL");
    if (PPManager* pp = PPManager::instance()) pp->setPP("iReview", 1);
    setPopUp({"ReviewAfter", "62"});
}

void Stg5_31::resetPopUpRevie() {
    MyMethod::setDestroyObj(goPopUp);
    goPopUp.reset();
    startRoutine(scGoToNextScene({"Title"}), "scGoToNextScene");
}

// Going to the title ends the ending and any side story, so the next stage's pop-ups behave as
// in any stage.
eng::Routine Stg5_31::scGoToNextScene(eng::Args strArrArgs) {
    if (!beginLeaving("scGoToNextScene", runningRoutine())) co_return;
    setAllNotActive(true);
    AppManager* app = AppManager::instance();
    if (PPManager* pp = PPManager::instance()) pp->setPP("iPlayingGameContinue", 0);
    if (app) {
        app->strLoadScene = strArrArgs[0];
        app->bEndingFlg = false;
        app->bSSFlg = false;
    }
    placeClosingFade(goBlackFadeOut);
    if (AudioManager* audio = AudioManager::instance(); audio && app) audio->_StopEffect(app->strBGMName, 2.0f);
    co_await eng::seconds(3.0);
    if (app) app->setMoveScene("Load");
}
