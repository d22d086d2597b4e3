// The frame of the stage classes of chapters 4 and 5 over the shared start-up: the talk-end
// and next-row hooks, the answer routine and the routes out.
#include "chapters/common/Ch45Stage.h"

#include "chapters/common/AnswerMenu.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using sceneops::comp;
using sceneops::show;

// Turns the shared stage events into calls on the hooks and tables a stage class supplies. The end
// of a talk and each further row are parsed from text arguments and passed to onTalkEnd and onRow.
// An answer press runs as a routine that waits, closes the menu and lets answerTalk pick the next
// talk, setting bQuestionAns for a right entry. The routes out start the base's routines, and the
// remaining helpers work on the current view, the card pop-up and the saved preferences.
ENG_DEFINE_COMPONENT(Ch45Stage)

void Ch45Stage::describe(eng::ClassBuilder<Ch45Stage>& b) {
    b.routine("setQuestionAns", &Ch45Stage::setQuestionAns);
}

// ---- Talk end and rows --------------------------------------------------------------------

void Ch45Stage::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    // An argument that is not an integer skips the stage's hook, but the talk's pictures are still
    // cleared.
    if (auto n = scriptcell::integer(strArrArg[0])) onTalkEnd(*n);
    clearTalkPictures();
}

// The hook runs only when both the talk and the row parse as integers.
void Ch45Stage::setNextTalkOpt(const eng::Args& strArrArgs) {
    auto t = scriptcell::integer(strArrArgs[0]);
    auto r = scriptcell::integer(strArrArgs[1]);
    if (t && r) onRow(*t, *r);
}

// ---- Answers ------------------------------------------------------------------------------

eng::Routine Ch45Stage::setQuestionAns(eng::Args strArrArgs) {
    // The arguments are taken by value because the routine goes on using the answer after its
    // one-second wait.
    const std::string answer = strArrArgs[0];
    answerPressed(answer);
    answermenu::press(*this, answer);
    co_await eng::seconds(1.0);
    answermenu::close(*this);
    // The table is consulted after the wait and the closing of the menu, so a text-guarded
    // question is judged by what is shown at that moment. A result of 0 opens no talk.
    if (int next = answerTalk(answer)) talk(next);
    strQuestionText.clear();
}

int Ch45Stage::answerTalk(const std::string& strAnswer) {
    const Ch45AnswerForm form = answerForm();
    if (form == Ch45AnswerForm::TextGuarded && !questionStillShown()) return 0;
    const auto asking = scriptcell::integer(strDicNumQuestion);
    // The first matching entry wins. In the talk-keyed form the same answer may stand under
    // several asking talks: with talk 12 asking, an entry for "3" under talk 15 is passed over. If
    // the asking talk cannot be read, no entry matches in that form. A wrong entry leaves
    // bQuestionAns as it was and does not clear it.
    for (const Ch45Answer& a : answers()) {
        if (strAnswer != a.strAnswer) continue;
        if (form == Ch45AnswerForm::TalkKeyed && (!asking || *asking != a.iAsking)) continue;
        if (a.bRight) bQuestionAns = true;
        return a.iTalk;
    }
    return 0;
}

// ---- Routes out ---------------------------------------------------------------------------

void Ch45Stage::goToResult(int iChapter, int iStage) {
    startRoutine(scGoToResult(iChapter, iStage), "scGoToResult");
}

void Ch45Stage::goToResultAfterAnswer(int iChapter, int iStage) { chkSkipUseToEnd(iChapter, iStage); }

void Ch45Stage::goToEnding(int iChapter, int iStage) {
    startRoutine(scGoToEnding(iChapter, iStage), "scGoToEnding");
}

void Ch45Stage::goToNextChapter(int iChapter) { startRoutine(scGoToStart(iChapter, 0), "scGoToStart"); }

void Ch45Stage::makeEnding(const std::string& strEndingNum) { startRoutine("scMakeEnding", strEndingNum); }

// ---- Helpers ------------------------------------------------------------------------------

eng::ObjRef Ch45Stage::placeRowFade(const std::string& strPath, eng::ObjRef& goHolder) {
    // The holder is filled in by reference, and the settings below are applied only if an object
    // was made.
    MyMethod::setObj(strPath, "Middle", goHolder);
    if (!goHolder) return goHolder;
    if (auto* sprite = goHolder->getComponent<eng::Sprite>()) sprite->depth = 70;
    goHolder->localPosition = eng::Vec3{0, 555, 0};
    if (auto* tween = goHolder->getComponent<eng::TweenAlpha>()) tween->duration = 3.0f;
    return goHolder;
}

// The pop-up is placed for whatever name arrives. A matching name marks the gallery as new, and
// only a matching level as well sets the flag, hides the card in the view, records it and opens
// its talk.
void Ch45Stage::getCard(const eng::Args& strArrArgs, const Ch45Card& card, bool& bFlag) {
    const std::string& name = strArrArgs[0];
    const std::string& level = strArrArgs[1];
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("startbutton");
    setMiddleObj("Card/" + name, goCardItem);
    if (name == card.strName) {
        PPManager* pp = PPManager::instance();
        if (pp) pp->saveAmazonAndKilnLocal("GalleryNew", std::string("1"));
        if (level == card.strLevel) {
            bFlag = true;
            showChild(card.strObject, false);
            // For level "2" the frame sprite is named gyallery_icon_flame_2.
            if (card.bNumber && goCardItem)
                if (eng::ObjRef number = goCardItem->findChild("number"))
                    if (auto* sprite = number->getComponent<eng::Sprite>())
                        sprite->spriteName = "gyallery_icon_flame_" + level;
            // Only the first character of the level is stored, at the card's own index, so a level
            // must be a single character.
            if (pp) pp->upDateStringPrefs("sGalleryCard", card.iIndex, 9, card.strLevel[0]);
            sGalleryCardGeted(card.strName, card.iIndex);
            talk(card.iTalk);
        }
    }
    // Runs for cards that did not match too, so the overlay is hidden in every case.
    if (GameManager* gm = GC_GameManager.get()) show(gm->goOverRay, false);
}

void Ch45Stage::stopQuake() {
    if (bQuakeStatus) earthQuake(false, false, "sqs");
}

void Ch45Stage::showChild(const std::string& strPath, bool bOn) {
    if (goBg) MyMethod::ctrlChild(goBg, strPath, bOn);
}

int Ch45Stage::prefInt(const std::string& strKey) {
    return saveStore().getInt(strKey, 0);
}
