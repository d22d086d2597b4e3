/*
 * Runs the side story that is played through taps: setBgCollider turns a tapped collider into a
 * talk, and setEndTalkOption decides what the end of that talk leads to. Three flags remember
 * which people were tapped, and the end of a person's talk moves the story on once all three are
 * set. The answer routine closes the question and picks the next talk. The closing route goes to
 * "Title" instead of the index.
 */
#include "frontend/SSChara10.h"

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenColor.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

ENG_DEFINE_COMPONENT(SSChara10)

void SSChara10::describe(eng::ClassBuilder<SSChara10>& b) {
    b.field("bSumireTalked", &SSChara10::bSumireTalked);
    b.field("bTiyoTalked", &SSChara10::bTiyoTalked);
    b.field("bRotensyouTalked", &SSChara10::bRotensyouTalked);
    b.routine("setQuestionAns", &SSChara10::setQuestionAns);
    b.routine("scFadeAfterTalk", &SSChara10::scFadeAfterTalk);
    b.routine("scGoToShortStoryIndex", &SSChara10::scGoToShortStoryIndex);
}

// The ending is tied to the literal "15" in setEndTalkOption, because this class replaces the base
// version that compares with the plan; the two numbers must change together.
SideStoryPlan SSChara10::plan() const { return {16, "normal", "title", false, 15}; }

void SSChara10::StartStg() {
    startSideStory();
    // The search button comes back after each talk; moving stays off.
    bSerchInPossible = true;
    startRoutine("scFirstAction");
}

void SSChara10::setBgCollider(const eng::Args& strArrAgs) {
    // Taps count only while the search menu is open.
    if (!bSearchMenuOpen) return;
    sceneops::playSound("button");
    const std::string& name = strArrAgs[0];
    // Zero means no talk: an unknown collider name plays the button sound and does nothing else.
    int talk = 0;
    if (name == "bg_hyoutan_sumire") {
        bSumireTalked = true;
        talk = 4;
    } else if (name == "bg_hyoutan_tiyo") {
        bTiyoTalked = true;
        talk = 2;
    } else if (name == "bg_hyoutan_rotensyou") {
        bRotensyouTalked = true;
        talk = 3;
    } else if (name == "bg_ookawa1_makurae") {
        talk = 12;
    } else if (name == "table") {
        talk = 13;
    } else if (name == "key") {
        talk = 14;
        // The key vanishes from the view as soon as it is tapped, before talk 14 starts.
        sceneops::show(goBg ? goBg->findChild("key") : eng::ObjRef{}, false);
    }
    if (talk) ctrlTalk(talk, 0, true, true);
}

void SSChara10::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    const std::string& talk = strArrArg[0];
    if (talk == "2" || talk == "3" || talk == "4") {
        onPeopleTalked();
    } else if (talk == "9") {
        // The game over leaves the side story for good: nothing after it may start story 10 again.
        if (AppManager* app = AppManager::instance()) app->bSSFlg = app->bEndingFlg = false;
        startRoutine("scGoToGameOver");
    } else if (talk == "15") {
        bSearchModeTalking = false;
        startRoutine("scGoToShortStoryIndex");
    }
    clearTalkPictures();
}

// The flags are set at the tap, not at the talk's end, so the third person's own talk already
// counts here. With two people tapped the function returns; when the third talk ends, talk 5
// follows.
void SSChara10::onPeopleTalked() {
    if (!bSumireTalked || !bTiyoTalked || !bRotensyouTalked) return;
    bSearchModeTalking = false;
    startRoutine("scFadeAfterTalk", 5);
}

eng::Routine SSChara10::scFadeAfterTalk(int iTalkNum) {
    setAllNotActive(true);
    setBottomObj("Common/FadeInOut1.5b");
    co_await eng::seconds(1.5);
    // The old view is replaced 1.5 s into the fade, and talk 5 waits another 1.5 s, so about 3 s
    // pass in all.
    eng::world().destroy(goBg);
    iNowBg = 18;
    setObjBg();
    co_await eng::seconds(1.5);
    setAllNotActive(false);
    ctrlTalk(iTalkNum, 0, true, true);
}

eng::Routine SSChara10::setQuestionAns(eng::Args strArrArgs) {
    // The arguments are taken by value, so they outlive the caller while the routine is suspended.
    const std::string answer = strArrArgs[0];
    sceneops::playSound("pikon2");
    eng::ObjRef button = goQuestionMenu ? goQuestionMenu->findChild("Ans" + answer) : eng::ObjRef{};
    if (auto* tween = sceneops::comp<eng::TweenColor>(button)) tween->setEnabled(true);
    setAllNotActive(true);
    co_await eng::seconds(1.0);
    if (goZmBg) resetBgZm(eng::Args{"SoundOff"});
    setAllNotActive(false);
    // Closing hides goTalkCommon, so it has to come before ctrlTalk starts the next talk.
    closeQuestion();
    // An answer tapped after its question left the screen leads nowhere.
    const eng::Label* label = GC_GameManager ? GC_GameManager->uilFullLabel.get() : nullptr;
    if (label && strQuestionText == label->text) {
        // Answer "3" leads to talk 8 and "4" to talk 10; another answer just closes the question.
        if (answer == "3") ctrlTalk(8, 0, true, true);
        if (answer == "4") ctrlTalk(10, 0, true, true);
    }
    strQuestionText.clear();
}

void SSChara10::closeQuestion() {
    eng::world().destroy(goQuestionMenu);
    if (!GC_GameManager) return;
    sceneops::show(GC_GameManager->goTalkCommon, false);
    sceneops::show(GC_GameManager->goTap, true);
}

eng::Routine SSChara10::scGoToShortStoryIndex() {
    // A refused beginLeaving ends the routine before the flag or the fade is touched.
    if (!beginLeaving("scGoToShortStoryIndex", runningRoutine())) co_return;
    if (AppManager* app = AppManager::instance()) app->bSSFlg = false;
    placeClosingFade();
    co_await eng::seconds(3.0);
    if (AppManager* app = AppManager::instance()) {
        app->strLoadScene = "Title";
        app->setMoveScene("Load");
    }
}
