// Stg4_32: the timed escape from the cultivation room (start-up, countdown, hotspots, the
// door, the ground, the duct and the talk ends).
#include "chapters/chapter4/TimedEscapeRoom.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

// Start-up and pick-up read this same record: setSaveData takes its index, setStartBg its object
// name, and ctrlGetCard passes it whole to getCard.
const Ch45Card kCard{"card_kongou", 8, "2", "card_kongou2", true, 10};
const Ch45Talker kNagi[] = {{"02", &StgBase::strNagiTalkStatus, {{{36, 2}}}, 1}};
const Ch45Reaction kPresented[] = {{"02", "", 11, Ch45Qa::Keep, false}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg4_32)

void Stg4_32::describe(eng::ClassBuilder<Stg4_32>& b) {
    // These strings are how the methods are found at run time. startCountDown re-arms itself
    // through invoke and the three sc_ routines go through startRoutine, so a renamed method needs
    // its string changed here and at the call.
    b.method("startCountDown", &Stg4_32::startCountDown);
    b.method("handleMove", &Stg4_32::handleMove);
    b.method("digGround", &Stg4_32::digGround);
    b.method("removeScrew", &Stg4_32::removeScrew);
    b.routine("sc_HandelTouch", &Stg4_32::sc_HandelTouch);
    b.routine("sc_dig", &Stg4_32::sc_dig);
    b.routine("sc_removeScrew", &Stg4_32::sc_removeScrew);
}

// ---- Start-up -----------------------------------------------------------------------------

Ch45Plan Stg4_32::plan() const {
    return {.iView = 12, .music = Ch45Music::StopThenPlay, .strMusic = "kowai", .bGuardedBody = true,
            .bSearch = true, .bFooterBack = true, .bHint = true, .bItemBox = true};
}

// Runs right after the music: the screws' sound, and the second card only for its holders.
void Stg4_32::setSaveData() {
    // The sound is registered under "nezi", the name sc_removeScrew plays later. Without an
    // AppManager the volume falls back to 1.0.
    if (AudioManager* audio = AudioManager::instance())
        audio->_SetData("nezi", enumSoundType::SE, false, AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f,
                        false);
    // Here bCardItem1 also stands for "no card to pick up": a player without the required gallery
    // status gets it set, and setStartBg then leaves the card out. It must therefore be decided
    // before setStartBg runs.
    if (!chkGallaryHaveStatus(kCard.iIndex, "1")) bCardItem1 = true;
}

void Stg4_32::setStartBg() {
    iNowBg = 12;
    setObjBg();
    for (const char* spot : {"tap_Ground", "tap_Door", "tap_AirDuct"}) showChild(spot, true);
    // The card needs bCardItem1 still false, a PPManager, and "1" at position 30 of
    // "sStage5_Comp". If any of these is missing, the card is simply not shown.
    PPManager* pp = PPManager::instance();
    if (!bCardItem1 && pp && pp->chkStrFlg("sStage5_Comp", 30) == "1") showChild(kCard.strObject, true);
}

// ---- The countdown ------------------------------------------------------------------------

void Stg4_32::startCountdownLabel() {
    MyMethod::setObj("Common/CountDownLabel", "Top", goCountDown);
    eng::ObjRef number = goCountDown ? goCountDown->findChild("TextScale/No") : eng::ObjRef{};
    twsCountDownLabel = eng::CompRef<eng::TweenScale>(comp<eng::TweenScale>(number));
    uilCountLabel = eng::CompRef<eng::Label>(comp<eng::Label>(number));
    // The full 250 is written first, but startCountDown runs in the same call and takes one off at
    // once, so the label goes straight on to 249. The label and the tween may be missing;
    // iLimitTime is the real clock and the widgets only display it.
    if (eng::Label* label = uilCountLabel.get()) label->text = std::to_string(iLimitTime);
    startCountDown();
}

// Nothing pauses the count: it runs through talks, zooms and menus until 0, or until a route
// out begins (leaving cancels the stage's delayed calls, so no time-up follows the player out).
void Stg4_32::startCountDown() {
    --iLimitTime;
    // The pulse has to be rewound before each play, since a tween that has reached its end would
    // not run again.
    if (eng::TweenScale* pulse = twsCountDownLabel.get()) {
        pulse->resetToBeginning();
        pulse->playForward();
    }
    if (eng::Label* label = uilCountLabel.get()) label->text = std::to_string(iLimitTime);
    // At 1 the call is armed once more; the next one shows 0 and goes to timeUp. Nothing is armed
    // after that, so timeUp runs once and iLimitTime stays at 0, which keeps timeIsUp() true from
    // then on.
    if (iLimitTime >= 1) {
        invoke("startCountDown", 1.0);
        return;
    }
    timeUp();
}

// Whatever is on screen gives way to talk 9.
void Stg4_32::timeUp() {
    MyMethod::setDestroyObj(goCountDown);
    goCountDown.reset();
    if (goTalkMenu) resetTalkMenu();
    if (goZmBg) resetBgZm(eng::Args{"SoundOff"});
    // The hint pop-up and its ticket pop-up lie over the talk window and would take its taps.
    for (eng::ObjRef* popUp : {&goHintPopUp, &goPopUp}) {
        MyMethod::setDestroyObj(*popUp);
        popUp->reset();
    }
    if (GameManager* gm = GC_GameManager.get()) show(gm->goTalkCommon, false);
    // Starting talk 9 has to stay the last step, because the calls before it clear menus, zooms
    // and talks and could take it down too.
    resetAllTalk();
    talk(9);
}

void Stg4_32::followUpTalk(int iTalk) {
    if (!timeIsUp()) talk(iTalk);
}

// ---- Hotspots -----------------------------------------------------------------------------

void Stg4_32::setBgCollider(const eng::Args& strArrAgs) {
    // Taps on the room count only while the search menu is open.
    if (!bSearchMenuOpen) return;
    const std::string& spot = strArrAgs[0];
    if (spot == "tap_Door") {
        if (!handles.bAllHandleCorrect) openDoorZoom();
    } else if (spot == "tap_Ground") {
        openGroundZoom();
    } else if (spot == "bg_saibai_kyatatu1") {
        // The stepladder can be tapped only after the door has opened, since handleMove is what
        // shows it. The flag stops a second tap from giving item72 again.
        if (bItem72Get) return;
        ctrlGetItem(eng::Args{"item72"});
        showChild("tap_KyatatuPos", true);
        showChild("bg_saibai_memo815", true);
    } else if (spot == "tap_AirDuct") {
        airDuct();
    } else if (spot == "bg_ZmAirDuctHole") {
        talk(8);
    }
}

void Stg4_32::openDoorZoom() {
    // A zoom that is still open is closed first, so two never overlap. The lock is bound after
    // setBgZm because it works on the new zoom object in goZmBg.
    if (goZmBg) resetBgZm(eng::Args{"SoundOff"});
    playSound("zoom");
    setBgZm("Zm_saibaiDoor");
    handles.setParamHandle(goZmBg);
}

void Stg4_32::openGroundZoom() {
    if (goZmBg) resetBgZm(eng::Args{"SoundOff"});
    playSound("zoom");
    setBgZm("Zm_saibaiGround");
    // The zoom is made anew at each opening, so the ground needs bItem58Get to show whether the
    // item has already been dug out.
    ground.restore(goZmBg, bItem58Get);
}

// The duct is out of reach until the stepladder stands under it.
void Stg4_32::airDuct() {
    // Taps on the duct pass through three states. Without item72 selected, talk 3 plays; with it,
    // the ladder is placed and the tap ends there; each later tap opens the zoom.
    if (!bkyatatuUsed && selected("item72")) {
        playSound("get");
        bkyatatuUsed = true;
        setAfterItemUse(std::string(strSelectItemName));  // a copy: the call clears the selection first
        showChild("bg_saibai_kyatatu", true);
        showChild("tap_KyatatuPos", false);
        return;
    }
    playSound("button");
    if (!bkyatatuUsed) {
        talk(3);
        return;
    }
    setBgZm("Zm_saibaiAirDuct");
    // A reopened zoom starts with its cover on, so the work of sc_removeScrew is applied again
    // from the flag: cover and screw off, hole on.
    if (!bRemoveScrew) return;
    zoomChild("Cover", false);
    zoomChild("tap_ZmAirDuct/Screw", false);
    zoomChild("tap_ZmAirDuct/Hole", true);
}

void Stg4_32::zoomChild(const std::string& strPath, bool bOn) {
    if (goZmBg) MyMethod::ctrlChild(goZmBg, strPath, bOn);
}

// ---- The door, the ground and the duct ----------------------------------------------------

void Stg4_32::handleMove(const eng::Args& strArrArgs) {
    // The routine starts after every press, right or wrong. Only the press that opens the lock
    // goes on to reveal the stepladder and retire the door's hotspot, and it does so without
    // waiting for the routine.
    const bool opened = handles.press(strArrArgs[0]);
    startRoutine("sc_HandelTouch");
    if (!opened) return;
    showChild("bg_saibai_kyatatu1", true);
    showChild("tap_Door", false);
}

// A time-up during the wait wins: talk 9 is already on screen and stays there.
eng::Routine Stg4_32::sc_HandelTouch() {
    return handles.afterPress(*this, [this] { followUpTalk(5); }, [this] { return !timeIsUp(); });
}

void Stg4_32::digGround() {
    ground.dig(goZmBg);
    startRoutine("sc_dig");
}

eng::Routine Stg4_32::sc_dig() { return Ch45Ground::afterStroke(*this); }

void Stg4_32::removeScrew() {
    // Only item37 as the selected item loosens the screws; anything else, or no selection, gets
    // talk 7.
    if (selected("item37"))
        startRoutine("sc_removeScrew");
    else
        talk(7);
}

eng::Routine Stg4_32::sc_removeScrew() {
    setAllNotActive(true);
    // The flag is set before the waits, so a zoom opened later shows the cover gone even if this
    // one closes midway. Time-up can remove the zoom during either second, which is why goZmBg is
    // tested again after each wait.
    bRemoveScrew = true;
    playSound("nezi");
    if (goZmBg)
        if (auto* fade = comp<eng::TweenAlpha>(goZmBg->findChild("tap_ZmAirDuct/Screw"))) fade->setEnabled(true);
    co_await eng::seconds(1.0);
    playSound("get");
    if (goZmBg)
        if (auto* fade = comp<eng::TweenAlpha>(goZmBg->findChild("Cover"))) fade->setEnabled(true);
    co_await eng::seconds(1.0);
    zoomChild("tap_ZmAirDuct/Hole", true);
    // This pairs with the setAllNotActive(true) at the top; a return added in between would leave
    // input blocked.
    setAllNotActive(false);
}

// ---- Talks, items, card -------------------------------------------------------------------

void Stg4_32::onTalkEnd(int iTalk) {
    // The clock starts only when talk 1 ends, so the opening is not timed. Talk 8, from the duct's
    // hole, and talk 9, from time-up, are the two ways out; the rest of the talks return to the
    // room.
    switch (iTalk) {
        case 1:
            setCharaAllProcess("02", "1");
            startCountdownLabel();
            break;
        case 8: goToResult(4, 33); break;
        case 9:
            bNotCharaTap = true;
            goToEnding(4, 30);
            break;
        case 10: MyMethod::setDestroyObj(goCardItem); break;
        default: break;
    }
}

void Stg4_32::onRow(int iTalk, int iRow) {
    if (iTalk == 9 && iRow == 4) placeRowFade("Common/BlackFadeOut", goFadeTmp);
}

void Stg4_32::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item == "item58") {
        // The ground spot is hidden while the zoom still exists, because zoomChild does nothing
        // once goZmBg is empty. The talk comes after the zoom has closed.
        zoomChild("tap_ZmGround", false);
        if (goZmBg) resetBgZm(eng::Args{"SoundOff"});
        followUpTalk(4);
    } else if (item == "item72") {
        followUpTalk(6);
    }
    rewireItemClose();
}

void Stg4_32::ctrlGetCard(const eng::Args& strArrArgs) {
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kCard, bCardItem1);
}

std::span<const Ch45Talker> Stg4_32::talkers() const { return kNagi; }
std::span<const Ch45Reaction> Stg4_32::reactions() const { return kPresented; }
