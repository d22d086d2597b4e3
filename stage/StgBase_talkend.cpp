// Talk engine: the end of a talk in its fixed order, skip, and the routines that open a talk
// later (after the automatic fade and view move, after a wait, after a view change).
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"
#include "stage/StgBase.h"
#include "stage/TypingText.h"

using sceneops::show;

namespace {

// The talk raised the mask over the room; once the talk is over and nothing that goes with it
// stays (a next talk, a question, a topic menu, a pointing panel), the room and the footer are
// shown undimmed again.
void releaseTalkMask(const StgBase& stage, GameManager* gm) {
    if (!gm || stage.bTalkingFlg || stage.goQuestionMenu || stage.goTalkMenu || stage.goWrongPoint) return;
    show(gm->goMask, false);
}

}  // namespace

void StgBase::setEndTalk(const eng::Args& strArrArg) {
    TypingText* tt = ttTypingText.get();
    if (tt && tt->bAnimeStatus && !bSkipflg) {
        tt->fIntervalQ = tt->fFastSpeedText;
        return;
    }
    if (tt) tt->fIntervalQ = tt->fNormalSpeedText;
    // A "miss" in the effect column of this row may have emptied the gauge: the tap on the
    // End row loses exactly as a tap on a Next row does, before the talk's end can lead on.
    if (chkGaugeLossOnTap()) return;
    resetAllTalk();
    GameManager* gm = GC_GameManager.get();
    if (gm && gm->bZmItemSelect) destroyZmItem();
    setInitTalk();
    strBeforeCharaNum.clear();
    if (gm) show(gm->goTyperText, false);
    ttTypingText.reset();
    bItemViewTalk = false;
    bTalkingFlg = false;
    setButtonColorDefult();
    setBGM(strArrArg[1]);
    chkEndStandChara();
    chkEvent();
    setPowerValue(strArrArg[7]);
    chkKaisou(strArrArg[9]);
    // Stages start "scAutoFadeMoveTalk" first thing here; its first step sets the footer lock
    // that setEndFooterMenu below must see.
    setEndTalkOption(strArrArg);
    chkQuestion(strArrArg[5], strArrArg[6], strArrArg[0]);
    chkTeijiQuestion(strArrArg[8]);
    chkCharaTap(strTalkingChara, strArrArg[0]);
    setEndFooterMenu(strArrArg[2], strArrArg[5], strArrArg[0]);
    releaseTalkMask(*this, gm);
    bSkipflg = false;
    bEndFooterMenuLock = false;
    bPowerValueLock = false;
    strSelectItemName.clear();
    eng::world().resources().unloadUnused();
}

void StgBase::setInitTalk() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    show(gm->C_TalkObj.goParrent, false);
    show(gm->goOverRay, false);
}

void StgBase::ctrlSkip(const eng::Args& strArrArgs) {
    sceneops::playSound("cancel");
    bSkipflg = true;
    if (TypingText* tt = ttTypingText.get()) tt->fIntervalQ = tt->fNormalSpeedText;
    if (GameManager* gm = GC_GameManager.get()) {
        if (gm->UilNameRabel) gm->UilNameRabel->text.clear();
        if (eng::Label* label = gm->uilFullLabel.get()) {
            label->color = eng::Color{1, 1, 1, 1};
            label->effectColor = eng::Color{0, 0, 0, 0};
        }
    }
    setEndTalk(strArrArgs);
}

// The fade template goes under the middle layer and is not kept: it removes itself.
void StgBase::placeFade(const std::string& strFadeType) {
    GameManager* gm = GC_GameManager.get();
    sceneops::placeUnder("Common/FadeInOut" + strFadeType, gm ? gm->goMiddleObj : eng::ObjRef{});
}

eng::Routine StgBase::scAutoFadeMoveTalk(eng::Args strArrArgs) {
    bAutoFadeMoveTalk = true;
    const std::string fade = strArrArgs[2], nextTalk = strArrArgs[3], view = strArrArgs[4];
    const std::string effect = strArrArgs[9];
    // A stage that is leaving moves to no view and opens no talk.
    if (fade.empty() || bLeaving) {
        bAutoFadeMoveTalk = false;
        co_return;
    }
    bEndFooterMenuLock = true;
    if (bTalkingChara) {
        resetTalkMenu();
        bCharaStandBg = false;
    }
    placeFade(fade);
    const float seconds = scriptcell::fadeSeconds(fade);
    co_await eng::seconds(seconds);

    eng::world().destroy(goStill);
    eng::world().destroy(goStillEvent);
    eng::world().destroy(goFadeInOut);
    if (!view.empty()) {
        if (chkEndingFlg(strArrArgs)) co_return;
        if (auto bg = scriptcell::integer(view)) {
            iNowBg = *bg;
            setObjBg();
            chkQuake(effect);
        } else {
            eng::Log::write("talk: view \"" + view + "\" after the fade is not a number; the view stays");
        }
    }
    chkKaisou();
    auto talk = scriptcell::integer(nextTalk);
    if (!talk) {
        if (!nextTalk.empty()) eng::Log::write("talk: next talk \"" + nextTalk + "\" is not a number; none opens");
        bAutoFadeMoveTalk = false;
        co_return;
    }
    scAutoFadeMoveTalkOpt(*talk);
    co_await eng::seconds(seconds);

    bAutoFadeMoveTalk = false;
    if (bLeaving) co_return;
    ctrlTalk(*talk, 0, true, true);
}

eng::Routine StgBase::scMoveTalk(int iTalkNo) {
    setButtonColorGray();
    setAllNotActive(true);
    co_await eng::seconds(2);
    ctrlTalk(iTalkNo, 0, true, true);  // hides the blocker
}

eng::Routine StgBase::scWaitTalk(int iTalkNo) { return scMoveTalk(iTalkNo); }

eng::Routine StgBase::scMoveAndTalk(int iTalkNo, int iBgNo, std::string strFadeType) {
    if (bTalkingChara) {
        eng::world().destroy(goTalkMenu);
        bTalkingChara = false;
    }
    placeFade(strFadeType);
    const float seconds = scriptcell::fadeSeconds(strFadeType);
    co_await eng::seconds(seconds);

    iNowBg = iBgNo;
    setObjBg();
    co_await eng::seconds(seconds);

    ctrlTalk(iTalkNo, 0, true, true);
}
