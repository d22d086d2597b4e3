// Stg4_24: the prison-floor escape room (stage start, views, dials, panel, routines).
#include "chapters/chapter4/PrisonFloorRoom.h"

#include "chapters/common/Ch45Dial.h"
#include "chapters/common/Ch45GainClose.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

// The braces at the end hold the code, 1-8-3-9 for four wheels. kPadlock has three wheels, so its
// code is 5-1-2 and the fourth entry is filler; those digits are written out again in
// setDaiyaruNum2 and in the Zm_TanaLock branch of deviceSpot, and all three places must agree.
const Ch45Dial kCabinet{4, 9, "bg_kanrinin_lock_", {1, 8, 3, 9}};
const Ch45Dial kPadlock{3, 9, "bg_ookawa1_zmkaigalock", {5, 1, 2, 0}};
const Ch45Dial kPlate{3, 11, "bg_gorrelnai_zmironplate", {-1, -1, -1, -1}};
const Ch45Card kCard{"card_kongou", 8, "1", "soukan_tana/bg_soukan_open/card_kongou1", false, 37};
// One character per button, button 1 first, '1' for lit: buttons 3, 4, 8, 9, 10 and 12 on, the
// other six off.
constexpr const char* kPanelPattern = "001100011101";

const Ch45Talker kNagi[] = {{"02", &StgBase::strNagiTalkStatus, {{{34, 39}, {35, 40}}}, 2}};
const Ch45Reaction kPresented[] = {{"02", "item40", 51, Ch45Qa::Keep, true},
                                   {"02", "char3", 50, Ch45Qa::Keep, true},
                                   {"02", "", 49, Ch45Qa::Keep, false}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg4_24)

void Stg4_24::describe(eng::ClassBuilder<Stg4_24>& b) {
    b.method("setDaiyaruNum", &Stg4_24::setDaiyaruNum);
    b.method("setDaiyaruNum2", &Stg4_24::setDaiyaruNum2);
    b.method("setDaiyaruNum3", &Stg4_24::setDaiyaruNum3);
    b.method("setEreveterBtn", &Stg4_24::setEreveterBtn);
    b.method("setNegiKaiten", &Stg4_24::setNegiKaiten);
    // startRoutine finds a routine by its string, so a name changed here must also change at its
    // call; the compiler won't catch a mismatch.
    b.routine("scDaiyaruLockOpen", &Stg4_24::scDaiyaruLockOpen);
    b.routine("scDaiyaruLockOpen2", &Stg4_24::scDaiyaruLockOpen2);
    b.routine("sc512Start", &Stg4_24::sc512Start);
    b.routine("scEisyakiInDenti", &Stg4_24::scEisyakiInDenti);
    b.routine("scKityudentouNeziRemove", &Stg4_24::scKityudentouNeziRemove);
    b.routine("scNegiKaiten", &Stg4_24::scNegiKaiten);
    b.routine("scStartEreveter", &Stg4_24::scStartEreveter);
}

// ---- Start-up and views -------------------------------------------------------------------

Ch45Plan Stg4_24::plan() const {
    return {.iView = 9, .music = Ch45Music::Play, .strMusic = "tansaku2", .bSearch = true, .bMove = true,
            .bFooterBack = true, .bHint = true, .bItemBox = true};
}

// Runs right after the music: the card already owned, and the room's own effect sounds.
void Stg4_24::setSaveData() {
    // A false result for status "0" counts as owning the card. bCardItem1 then keeps card_kongou1
    // hidden when the cabinet is opened or the office is rebuilt.
    if (!chkGallaryHaveStatus(8, "0")) bCardItem1 = true;
    if (AudioManager* audio = AudioManager::instance()) {
        const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
        // The same names are passed to playSound later: "nezi" for screws, "tyoku" for cell 512,
        // "uxi-n" and "kati2" for the elevator lever.
        for (const char* se : {"nezi", "tyoku", "uxi-n", "kati2"}) audio->_SetData(se, enumSoundType::SE, false, volume, false);
    }
}

void Stg4_24::setPresets() {
    strNagiTalkStatus = "1100";
    chkComment("02");
    setMovePossible();
}

void Stg4_24::setMovePossible() {
    dicStrMovePossiblePlace.Add(9, "tika7_rougoku");
    dicStrMovePossiblePlace.Add(8, "tika6_soukansitumusitu");
}

void Stg4_24::setObjOpteBg9() {
    setCharaAllProcess("02", "");
    // Progress is kept in flags, not in the view, so each build of the corridor replays it: the
    // light once the projector has its battery, the missing cover once it has been taken off.
    showChild("bg_gorrelrouka_hikari", bDentiInEisyaki);
    if (bKabeFutaOff) showChild("Zm_kabenotana/cover", false);
}

// The office behind the locked door: the door covers only part of the view, so its cabinet,
// shelf, portrait, chair, desk and memo are hidden until the door opens, and nothing behind it
// takes a tap before then.
void Stg4_24::showOffice(bool bOpen) {
    static const char* const kBehindDoor[] = {"soukan_tana", "back_tana", "syouzouga", "soukan_isu", "soukan_tukue"};
    for (const char* part : kBehindDoor) showChild(part, bOpen);
    // Apart from the list because the memo has a second condition: once item35 has been taken it
    // stays hidden even with the door open.
    showChild("bg_soukan_memo", bOpen && !bItem35Get);
}

void Stg4_24::setObjOpteBg8() {
    // Placed before the door check, so talk 1 also starts when the office is first seen from
    // outside its locked door.
    if (!bFirstShowPlaceBg08) startRoutine("scMoveTalk", 1);
    showOffice(bTobiraLockOpen);
    if (!bTobiraLockOpen) {
        showChild("tobira", true);
        setCorridorPlaceLabel(20);
        return;
    }
    showChild("tobira", false);
    // The cabinet comes back open after a rebuild, even if the player had shut it by tapping
    // bg_soukan_open, since that tap leaves bDaiyaruLockOpen set. The lever and the card each
    // follow their own flag.
    if (bDaiyaruLockOpen) {
        showChild("soukan_tana/bg_soukan_open", true);
        showChild("soukan_tana/bg_soukan_open/bg_soukan_lever", !bItem36Get);
        showChild("soukan_tana/bg_soukan_open/card_kongou1", !bCardItem1);
    }
    MyMethod::changeNight(true, goBg);
    for (const eng::ObjRef& o : eng::world().findAllWithTag("Item")) MyMethod::changeNightObj(o);
}

// ---- Corridor sub-areas -------------------------------------------------------------------

void Stg4_24::setScGoToRoukaOpt() {
    bCharaStandBg = false;
    showChild("rouka", false);
    showChild("Zm_kabenotana", false);  // the corridor's wall shelf is not in the cells
    // The tap that led here has already set the flag of its area, and that flag picks what to
    // restore. In the right cell the clue inside 512 returns only after item40 has been used
    // there; in the elevator the lowered lever returns only after it was pulled.
    if (bRightGorrelTap) {
        showChild("right/512", true);
        if (bTyokuUse) showChild("right/512/bg_gorrelnai_512", true);
    } else if (bLeftGorrelTap) {
        showChild("left/bg_gorrelnai_driver", !bItem37Get);
    } else if (bEreveter && bLeverMove) {
        showChild("ereveter/lever2", true);
    }
}

void Stg4_24::setScBackToRoukaOpt() {
    bCharaStandBg = true;
    showChild("rouka", true);
    showChild("Zm_kabenotana", true);
    if (bRightGorrelTap) {
        showChild("right/512", false);
    } else if (bEreveter) {
        // Undoes what the elevator may have switched on, whichever stage the lever had reached.
        // Hiding a part that is already hidden does no harm, so no flags are checked.
        for (const char* p : {"ereveter/bgEreveter", "ereveter/leverCol", "ereveter/leverCol/lever1", "ereveter/lever2",
                              "ereveter/btnPanel"})
            showChild(p, false);
    } else if (bLeftGorrelTap && !bItem37Get) {
        showChild("left/bg_gorrelnai_driver", false);
    }
}

// The right cell is entered through the question its tap asks.
int Stg4_24::answerTalk(const std::string& strAnswer) {
    // Both "3" and "4" enter the cell, and "4" also sets bOriFlg; every other answer leaves the
    // player in the corridor.
    if (strAnswer != "3" && strAnswer != "4") return 0;
    if (strAnswer == "4") bOriFlg = true;
    startRoutine("scGoToRouka");
    bSearchModeTalking = false;
    return 0;
}

// ---- Dials --------------------------------------------------------------------------------

void Stg4_24::setDaiyaruNum(const eng::Args& strArrArgs) {
    if (pressDialWheel(*this, kCabinet, strArrArgs[0])) {
        startRoutine("scDaiyaruLockOpen");
        // Clearing the wheels at once keeps the matching digits from being left behind for a later
        // press to match again and start the routine twice.
        InitDaiyaruCounter();
    }
}

void Stg4_24::setDaiyaruNum2(const eng::Args& strArrArgs) {
    // An opened padlock no longer turns. A press just clicks and puts the counters back to 5-1-2,
    // the digits deviceSpot draws, because openZoom has cleared them.
    if (bDaiyaruLockOpen2) {
        playSound("button");
        iDaiyaruCounterOne = 5, iDaiyaruCounterTwo = 1, iDaiyaruCounterThree = 2;
        return;
    }
    // The order of the two tests matters: the wheel must turn on every press, but the lock gives
    // way only after item40 was used on cell 512. Dialling 5-1-2 before that moves the wheels and
    // starts nothing; with bTyokuUse tested first they would not move at all.
    if (pressDialWheel(*this, kPadlock, strArrArgs[0]) && bTyokuUse) {
        startRoutine("scDaiyaruLockOpen2");
        InitDaiyaruCounter();
    }
}

// The result is dropped, so the symbol plate turns but no combination on it starts anything here.
void Stg4_24::setDaiyaruNum3(const eng::Args& strArrArgs) { pressDialWheel(*this, kPlate, strArrArgs[0]); }

// The cabinet opens on its lever and, for a player without it, the card.
eng::Routine Stg4_24::scDaiyaruLockOpen() {
    return openDialLock(*this, [this] {
        // From now on a tap on soukan_tana opens and shuts the cabinet instead of showing the
        // dial, and setObjOpteBg8 repeats the three lines below on each rebuild.
        bDaiyaruLockOpen = true;
        showChild("soukan_tana/bg_soukan_open", true);
        showChild("soukan_tana/bg_soukan_open/bg_soukan_lever", !bItem36Get);
        showChild("soukan_tana/bg_soukan_open/card_kongou1", !bCardItem1);
        talk(10);
    });
}

eng::Routine Stg4_24::scDaiyaruLockOpen2() {
    return openDialLock(*this, [this] {
        bDaiyaruLockOpen2 = true;
        // The end of talk 24 hands over item41 in onTalkEnd.
        talk(24);
    });
}

// A dial zoom always opens at 0 on every wheel, so the code shown is the code checked.
void Stg4_24::openZoom(const std::string& strZoom) {
    playSound("zoom");
    setBgZm(strZoom);
    if (strZoom == "Zm_soukan_tanaLock" || strZoom == "Zm_TanaLock" || strZoom == "Zm_ironplate") InitDaiyaruCounter();
}

void Stg4_24::zoomChild(const std::string& strPath, bool bOn) {
    // Without an open zoom this does nothing, so callers must open the zoom first if they want its
    // parts set.
    if (goZmBg) MyMethod::ctrlChild(goZmBg, strPath, bOn);
}

bool Stg4_24::zoomChildShown(const std::string& strPath) const {
    eng::ObjRef o = goZmBg ? goZmBg->findChild(strPath) : eng::ObjRef{};
    return o && o->activeSelf();
}

// ---- Elevator panel -----------------------------------------------------------------------

void Stg4_24::setEreveterBtn(const eng::Args& strArrArgs) {
    const std::string& row = strArrArgs[0];
    // With one argument missing the button name is empty and falls through to the log below. The
    // conditional yields a temporary string, which the const reference keeps alive until the
    // method ends.
    const std::string& btn = strArrArgs.size() > 1 ? strArrArgs[1] : std::string();
    int iButton = 0;
    // Comparing text instead of parsing it leaves iButton at 0 for anything but "1" to "12": "0",
    // "13" and "03" are all refused before a sound or a light.
    for (int k = 1; k <= 12; ++k)
        if (btn == std::to_string(k)) iButton = k;
    if (iButton == 0) {
        eng::Log::write("elevator panel: no button \"" + btn + "\"; nothing changed");
        return;
    }
    playSound("button");
    // The lamp is flipped from what is on screen, while the pattern is flipped from the string in
    // chkEreveterBtnStatus; the two stay in step as long as both start dark.
    zoomChild(row + "/" + btn + "/on", !zoomChildShown(row + "/" + btn + "/on"));
    if (row == "1" || row == "2" || row == "3" || row == "4") chkEreveterBtnStatus(iButton);
    // Checked after each accepted press, so the order of pressing is free and a wrong button can
    // be put right by pressing it again.
    if (strEreveterBtnStatus == kPanelPattern) startRoutine("scStartEreveter");
}

void Stg4_24::chkEreveterBtnStatus(int iButton) {
    // iButton must be 1 to 12 and the string twelve characters long. Button 3 reads index 2, while
    // setStatusChage is given the 3 itself.
    const char now = strEreveterBtnStatus[std::size_t(iButton - 1)];
    strEreveterBtnStatus = setStatusChage(strEreveterBtnStatus, iButton, now == '1' ? "0" : "1");
}

void Stg4_24::setEreveterBtnAllPika() {
    // Buttons sit three to a row and are numbered straight through, so 8 gives (8 - 1) / 3 + 1 = 3
    // and the path "3/8/on". This lights the lamps without touching the status string.
    for (int k = 1; k <= 12; ++k) zoomChild(std::to_string((k - 1) / 3 + 1) + "/" + std::to_string(k) + "/on", true);
}

void Stg4_24::resetBgZmOpt() {
    eng::ObjRef area = goBg ? goBg->findChild("ereveter") : eng::ObjRef{};
    // A half-entered pattern is dropped while the elevator area is up in the corridor; elsewhere
    // the string is left as it is.
    if (iNowBg == 9 && area && area->activeSelf()) strEreveterBtnStatus = "000000000000";
}

eng::Routine Stg4_24::scStartEreveter() {
    // The blocker goes up before the wait so that no further press can alter the finished pattern.
    // Nothing here takes it down: the end of talk 36 leaves for the result.
    if (GameManager* gm = GC_GameManager.get()) show(gm->goAllNotActive, true);
    co_await eng::seconds(1.0);
    playSound("get");
    setEreveterBtnAllPika();
    showChild("ereveter/btnPanelRight", true);
    setEffect("f");
    talk(36);
}

// ---- Talks, items, card -------------------------------------------------------------------

void Stg4_24::onTalkEnd(int iTalk) {
    switch (iTalk) {
        case 13: ctrlGetItem(eng::Args{"item37"}); break;
        case 18:
            // Taps in the view stay locked from here until item39 has passed through
            // destroyZmItemTalkOpt, which clears both flags and gives item40. Skipping that step
            // would leave setBgCollider ignoring every tap.
            bBgLock = true;
            bGoToRoukaBackLock = true;
            ctrlGetItem(eng::Args{"item39"});
            break;
        case 24: ctrlGetItem(eng::Args{"item41"}); break;
        case 36:
            bNotCharaTap = true;
            goToResult(4, 25);
            break;
        case 37: MyMethod::setDestroyObj(goCardItem); break;
        default: break;
    }
}

void Stg4_24::onRow(int iTalk, int iRow) {
    // The driver vanishes from the cell while the talk is still running; item37 itself is given
    // when the talk ends.
    if (iTalk == 13 && iRow == 1) showChild("left/bg_gorrelnai_driver", false);
}

// The flashlight's window built again keeps its screw out once it is out.
void Stg4_24::setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) {
    Ch45TopicStage::setZmItemTextOpt(strTargetName, goTarget);
    if (strTargetName == "item42" && bKaityudentouNeziRemove && goTarget)
        MyMethod::ctrlChild(goTarget, "nezi", false);
}

void Stg4_24::destroyZmItemOpt() {
    if (goKiatyuDentou) MyMethod::setDestroyObj(goKiatyuDentou);
    // An empty handle makes the futa_open branch of flashlightSpot look the window up again
    // instead of using the destroyed one.
    goKiatyuDentou.reset();
}

void Stg4_24::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item == "item35") {
        showChild("bg_soukan_memo", false);
        talk(8);
    } else if (item == "item36") {
        talk(11);
        // The lever replaces the memo. The tap on the lever has already tried to remove item35, in
        // which case removeHeld finds nothing and does nothing.
        removeHeld("item35");
    } else if (item == "item37") {
        talk(14);
    } else if (item == "item38") {
        zoomChild("smailkey", false);
        talk(16);
    } else if (item == "item39") {
        // The first pass unlocks the view and goes straight on to item40, returning before
        // rewireGainClose. Later passes come from taking the plate back out of the projector, and
        // those set bDestroyTalkNo instead of repeating the gift. item41 below follows the same
        // rule with talk 25.
        if (!bFirstPlate1Get) {
            bFirstPlate1Get = true;
            bBgLock = bGoToRoukaBackLock = false;
            ctrlGetItem(eng::Args{"item40"});
            return;
        }
        bDestroyTalkNo = true;
    } else if (item == "item40") {
        talk(19);
    } else if (item == "item41") {
        if (!bFirstPlate2Get) {
            bFirstPlate2Get = true;
            talk(25);
        } else {
            bDestroyTalkNo = true;
        }
    } else if (item == "item43") {
        talk(27);
    }
    rewireGainClose(*this);
}

void Stg4_24::removeHeld(const std::string& strItem) {
    // Items not held are skipped without a call. Returning on the first match also ends the walk
    // over the list before the removal can disturb it; a duplicate would stay.
    for (const std::string& s : listStrItem)
        if (s == strItem) return destroyItemUse(strItem);
}

void Stg4_24::ctrlGetCard(const eng::Args& strArrArgs) {
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kCard, bCardItem1);
}

// The span points into a constant array of this source, so it stays valid after the return.
std::span<const Ch45Talker> Stg4_24::talkers() const { return kNagi; }
std::span<const Ch45Reaction> Stg4_24::reactions() const { return kPresented; }
