// The frame of the stage classes of chapters 4 and 5: start-up, music, the opening routine,
// the talk-end and next-row hooks, the answer routine and the routes out.
#include "chapters/common/Ch45Stage.h"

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

ENG_DEFINE_COMPONENT(Ch45Stage)

void Ch45Stage::describe(eng::ClassBuilder<Ch45Stage>& b) {
    b.routine("scFirstAction", &Ch45Stage::scFirstAction);
    b.routine("setQuestionAns", &Ch45Stage::setQuestionAns);
}

// ---- Start-up -----------------------------------------------------------------------------

void Ch45Stage::StartStg() {
    if (plan().music != Ch45Music::None) setAudio();
    setSaveData();
    startSteps();
    startOpening();
}

void Ch45Stage::startSteps() {
    const Ch45Plan p = plan();
    setStartBg();
    setPresets();
    if (p.bMove) bMoveInPossible = true;
    if (p.bSearch) bSerchInPossible = true;
    setButtonColorGray();
    if (p.bFooterBack) setButtonColorDefult();
    if (p.bHint) setHintBtn();
    if (p.bGauge) setPowerGauge();
}

void Ch45Stage::startOpening() {
    startRoutine("scFirstAction");
    if (plan().bItemBox) setItemBox();
}

void Ch45Stage::setStartBg() {
    iNowBg = plan().iView;
    setObjBg();
}

void Ch45Stage::setAudio() {
    const Ch45Plan p = plan();
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    if (p.music == Ch45Music::None) return;
    if (p.music == Ch45Music::Silence) {
        strBeforBGMName = "no";
        if (app) app->strBGMName = "no";
        return;
    }
    if (p.music == Ch45Music::StopThenPlay && app && audio && audio->isPlaySound(app->strBGMName))
        audio->_StopEffect2(app->strBGMName, 2.0f);
    strBeforBGMName = p.strMusic;
    if (app) app->strBGMName = p.strMusic;
    if (audio) audio->PlaySoundVolume(p.strMusic, 0, app ? app->fBGMVolme : 0.0f, 1.0f, true);
}

eng::Routine Ch45Stage::scFirstAction() {
    float wait = 0;
    if (GameManager* gm = GC_GameManager.get())
        if (auto* tween = comp<eng::TweenAlpha>(gm->goFadeIn)) wait = tween->duration - 0.1f;
    if (wait > 0) co_await eng::seconds(wait);
    openingAction();
}

void Ch45Stage::openingAction() { talk(1); }

void Ch45Stage::talk(int iTalk) { ctrlTalk(iTalk, 0, true, true); }

// ---- Talk end and rows --------------------------------------------------------------------

void Ch45Stage::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    if (auto n = scriptcell::integer(strArrArg[0])) onTalkEnd(*n);
    clearTalkPictures();
}

void Ch45Stage::clearTalkPictures() {
    if (goStill) {
        eng::world().destroy(goStill);
        goStill.reset();
    }
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goFullBody || !gm->goFullBody->activeSelf()) return;
    if (!plan().bGuardedBody || !bCharaStandBg) gm->goFullBody->setActive(false);
}

void Ch45Stage::setNextTalkOpt(const eng::Args& strArrArgs) {
    auto t = scriptcell::integer(strArrArgs[0]);
    auto r = scriptcell::integer(strArrArgs[1]);
    if (t && r) onRow(*t, *r);
}

// ---- Answers ------------------------------------------------------------------------------

eng::Routine Ch45Stage::setQuestionAns(eng::Args strArrArgs) {
    const std::string answer = strArrArgs[0];
    answerPressed(answer);
    sceneops::playSound("pikon2");
    eng::ObjRef button = goQuestionMenu ? goQuestionMenu->findChild("Ans" + answer) : eng::ObjRef{};
    if (auto* tween = comp<eng::TweenColor>(button)) tween->setEnabled(true);
    setAllNotActive(true);
    co_await eng::seconds(1.0);

    if (goZmBg) resetBgZm(eng::Args{"SoundOff"});
    setAllNotActive(false);
    eng::world().destroy(goQuestionMenu);
    goQuestionMenu.reset();
    if (GameManager* gm = GC_GameManager.get()) {
        show(gm->goTalkCommon, false);
        show(gm->goTap, true);
    }
    if (int next = answerTalk(answer)) talk(next);
    strQuestionText.clear();
}

bool Ch45Stage::questionStillShown() const {
    const GameManager* gm = GC_GameManager.get();
    const eng::Label* label = gm ? gm->uilFullLabel.get() : nullptr;
    return label && strQuestionText == label->text;
}

int Ch45Stage::answerTalk(const std::string& strAnswer) {
    const Ch45AnswerForm form = answerForm();
    if (form == Ch45AnswerForm::TextGuarded && !questionStillShown()) return 0;
    const auto asking = scriptcell::integer(strDicNumQuestion);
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
    MyMethod::setObj(strPath, "Middle", goHolder);
    if (!goHolder) return goHolder;
    if (auto* sprite = goHolder->getComponent<eng::Sprite>()) sprite->depth = 70;
    goHolder->localPosition = eng::Vec3{0, 555, 0};
    if (auto* tween = goHolder->getComponent<eng::TweenAlpha>()) tween->duration = 3.0f;
    return goHolder;
}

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
            if (card.bNumber && goCardItem)
                if (eng::ObjRef number = goCardItem->findChild("number"))
                    if (auto* sprite = number->getComponent<eng::Sprite>())
                        sprite->spriteName = "gyallery_icon_flame_" + level;
            if (pp) pp->upDateStringPrefs("sGalleryCard", card.iIndex, 9, card.strLevel[0]);
            sGalleryCardGeted(card.strName, card.iIndex);
            talk(card.iTalk);
        }
    }
    if (GameManager* gm = GC_GameManager.get()) show(gm->goOverRay, false);
}

void Ch45Stage::stopQuake() {
    if (bQuakeStatus) earthQuake(false, false, "sqs");
}

void Ch45Stage::showChild(const std::string& strPath, bool bOn) {
    if (goBg) MyMethod::ctrlChild(goBg, strPath, bOn);
}

void Ch45Stage::rewireItemClose() {
    GameManager* gm = GC_GameManager.get();
    goTmp = gm && gm->goItemBack ? gm->goItemBack->findChild("batu") : eng::ObjRef{};
    if (bSearchModeTalking)
        MyMethod::setBm(goTmp, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{"Search", ""}, false);
    else if (bFileModeTalking)
        MyMethod::setBm(goTmp, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{"File", ""}, false);
}

int Ch45Stage::prefInt(const std::string& strKey) {
    return saveStore().getInt(strKey, 0);
}
