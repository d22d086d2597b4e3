// Stg4_26: the laboratory escape room (stage start, views, answers, the medicine, talk ends,
// items, the card and the routines of the sink and the left drawer).
#include "chapters/chapter4/LaboratoryRoom.h"

#include "chapters/common/Ch45GainClose.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/FooterUi.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

// These paths start at the current view object, goBg. The sink's four pictures share one parent,
// so the liquid can fade out over the drained sink while the key and the hook appear.
constexpr const char* kLiquid = "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_nagashi1";
constexpr const char* kDrained = "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_nagashi2";
constexpr const char* kKey = "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10";
constexpr const char* kHook = "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1";
constexpr const char* kLeftDrawer = "1/bg_kenkyu_openL_Col/bg_kenkyu_openL";

// The path must stay equal to the left drawer's path plus "/card_kusama2", the child that the
// drawer code switches on. Talk 29 is the one whose end removes the card object in onTalkEnd().
const Ch45Card kCard{"card_kusama", 6, "2", "1/bg_kenkyu_openL_Col/bg_kenkyu_openL/card_kusama2", true, 29};

const Ch45Talker kNagi[] = {{"02", &StgBase::strNagiTalkStatus, {{{38, 2}}}, 1}};
const Ch45Reaction kPresented[] = {{"02", "item52", 42, Ch45Qa::Keep, true},
                                   {"02", "item55", 43, Ch45Qa::Keep, true},
                                   {"02", "", 44, Ch45Qa::Keep, false}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg4_26)

void Stg4_26::describe(eng::ClassBuilder<Stg4_26>& b) {
    b.method("setItemInvestigate", &Stg4_26::setItemInvestigate);
    b.method("setSoundGimik", &Stg4_26::setSoundGimik);
    b.method("setDaiyaruNum2", &Stg4_26::setDaiyaruNum2);
    // The routines are started through these strings, from onTalkEnd() and from the hotspot code,
    // so a renamed string has to change at its startRoutine() call as well.
    b.routine("scStartThrowToNgasi", &Stg4_26::scStartThrowToNgasi);
    b.routine("scRemoveEkitai", &Stg4_26::scRemoveEkitai);
    b.routine("scLeftHkidasiOpen", &Stg4_26::scLeftHkidasiOpen);
}

// ---- Start-up and views -------------------------------------------------------------------

Ch45Plan Stg4_26::plan() const {
    return {.iView = 50, .music = Ch45Music::Play, .strMusic = "huan", .bSearch = true, .bMove = true,
            .bHint = true, .bItemBox = true};
}

// Runs right after the music: the room's own effect sounds.
void Stg4_26::setSaveData() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
    // The handlers of this room play most of these by name, some from the first tap on, so they
    // are set up before the views come alive.
    for (const char* se : {"openhonden", "water", "nezi", "hikidashi", "katan", "kati2", "kati3"})
        audio->_SetData(se, enumSoundType::SE, false, volume, false);
}

void Stg4_26::setMovePossible() {
    dicStrMovePossiblePlace.Add(10, "tika8_goumonsitu");
    dicStrMovePossiblePlace.Add(9, "tika7_rougoku");
    dicStrMovePossiblePlace.Add(11, "tika9_kenkyusitu");
}

// The corridor's light is off only while the projector stands empty of plates.
void Stg4_26::setObjOpteBg9() {
    // With the first plates in place the light is on; after talk 40 bPlateOFF alone is true and it
    // is off; once the third plate is in, both flags are true and it is on again.
    showChild("bg_gorrelrouka_hikari", !(bPlateOFF && !bPlate3In));
    showChild("ereveter", false);
    showChild("back", false);
}

void Stg4_26::setObjOpteBg10() {
    // This view is fixed in the state the last room left it in, so no flag of this stage is asked.
    showChild("bg_goumon_kigu2", true);
    showChild("bg_goumon_record2", true);
    showChild("bg_goumon_kigu1", false);
}

void Stg4_26::setObjOpteBg11() {
    if (bFirstShowPlaceBg11) setCharaAllProcess("02", "");
    showChild("1/bg_kenkyu_tebukuro", !bItem51Get);
    showChild("1/bg_kenkyu_flask", !bItem52Get);
    // The flags rebuild the sink as the pour left it: already drained, with the key and the hook
    // shown only until each is taken. The liquid itself is not shown again.
    if (bFlaskUse) {
        showChild(kDrained, true);
        if (!bItem55Get) showChild(kKey, true);
        if (!bItem56Get) showChild(kHook, true);
    }
    if (bFookUse) showChild("1/bg_kenkyu_fook2", true);
    if (bUseLeftHikidasiGimik) showChild("1/bg_kenkyu_tokei1", true);
}

// Nagi stands only beside the half of the laboratory where she is.
void Stg4_26::changeViewOpt() {
    if (iNowBg != 11) return;
    // The laboratory has two halves, "1" and "2". While "2" is shown the flag is true and she does
    // not stand there; turning back to "1" clears it.
    bCharaNoStand = viewChildShown("2");
}

void Stg4_26::setScGoToRoukaOpt() {
    // corridorSpot() sets this flag when the right cell is tapped. Both the parent and its child
    // are switched on, since a child of an inactive parent stays unseen.
    if (!bRightGorrelTap) return;
    showChild("right/512", true);
    showChild("right/512/bg_gorrelnai_512", true);
}

void Stg4_26::setScBackToRoukaOpt() {
    if (bRightGorrelTap) showChild("right/512", false);
}

// ---- Answers and the medicine -------------------------------------------------------------

int Stg4_26::answerTalk(const std::string& strAnswer) {
    const std::string& asking = strDicNumQuestion;
    // The shelf quiz starts here: answer "3" to talk 19 leads to the first question, talk 21, and
    // "4" declines with talk 20. A return of 0 means that no talk follows.
    if (asking == "19") return strAnswer == "3" ? 21 : strAnswer == "4" ? 20 : 0;
    if (asking == "21") {
        if (strAnswer == "4") bYakuhinQuestion1 = true;
        // A wrong answer also goes on to talk 22, so the quiz does not give the mistake away; only
        // the flag remembers it.
        return 22;
    }
    if (asking == "22") {
        if (strAnswer == "3") bYakuhinQuestion2 = true;
        // The second flag has to be set before this call, because makeMedicine() reads both flags
        // and then clears them.
        makeMedicine();
        return 0;
    }
    // Talk 26 asks when the key has just been used, talk 45 on later taps of the open door. "3"
    // leads to talk 27, whose end goes to stage 27; "4" plays talk 28 and the player stays.
    if (asking == "26" || asking == "45") return strAnswer == "3" ? 27 : strAnswer == "4" ? 28 : 0;
    if (asking == "38" && (strAnswer == "3" || strAnswer == "4")) {
        // Both answers lead into the cell corridor; the flag only keeps which one was given, and
        // is set before the routine starts.
        if (strAnswer == "4") bOriFlg = true;
        startRoutine("scGoToRouka");
    }
    return 0;
}

// The result is written at once: later stages read it even if this one is never finished.
void Stg4_26::makeMedicine() {
    removeHeld("item53");
    saveKey("iItemGeted_53", 0);
    ctrlGetItem(eng::Args{"item54"});
    setFileButtonColorGray();
    // Answers "4" and then "3" store 2; one or two wrong answers store 1. So 0 stands for no
    // medicine, and a stored 1 still means that the player holds one.
    saveKey("iItemGeted_54", bYakuhinQuestion1 && bYakuhinQuestion2 ? 2 : 1);
    // The player can pour the medicine away and get the bottle back, so the quiz may run again and
    // must not inherit the old answers.
    bYakuhinQuestion1 = bYakuhinQuestion2 = false;
}

void Stg4_26::saveKey(const char* strKey, int iValue) {
    // Without a PPManager the value is dropped silently and play goes on.
    if (PPManager* pp = PPManager::instance()) pp->saveAmazonAndKilnLocal(strKey, iValue);
}

void Stg4_26::removeHeld(const std::string& strItem) {
    // This takes out every entry of that name and does nothing if the item is not held, so callers
    // need not check first.
    std::erase(listStrItem, strItem);
}

// ---- Talks, items, card -------------------------------------------------------------------

void Stg4_26::onTalkEnd(int iTalk) {
    switch (iTalk) {
        // Tapping the flask with the gloves only hides it and starts talk 5; the item is handed
        // over here, when the talk is done.
        case 5: ctrlGetItem(eng::Args{"item52"}); break;
        case 12:
            resetStandChara();
            startRoutine("scLeftHkidasiOpen");
            break;
        case 27: goToResult(4, 27); break;
        case 29: MyMethod::setDestroyObj(goCardItem); break;
        case 40:
            // The flag keeps the corridor dark on later rebuilds, while the calls below darken the
            // view and the projector zoom that are on screen now.
            bPlateOFF = true;
            showChild("bg_gorrelrouka_hikari", false);
            for (const char* p : {"plate1Col/plate1", "plate2Col/plate2", "itemImg/hikari"}) zoomChild(p, false);
            break;
        case 47: startRoutineWith("scFadeAfterStand", std::string("1.3b"), std::string("02")); break;
        default: break;
    }
}

void Stg4_26::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item == "item51") {
        talk(3);
    } else if (item == "item52") {
        talk(6);
    } else if (item == "item53") {
        // The small bottle has no talk on closing, and this flag is set in place of starting one.
        bDestroyTalkNo = true;
    } else if (item == "item55") {
        talk(7);
    } else if (item == "item57") {
        talk(14);
    } else if (item == "item54") {
        talk(23);
        setFileButtonColorDefult();
    } else if (item == "item56") {
        // The hook can be hung on the drawer and taken back, so it may be gained several times.
        // Its talk plays only the first time; later closings just set the flag.
        if (!bFookUse && !bItem56GetTalk) {
            talk(8);
            bItem56GetTalk = true;
        } else {
            bDestroyTalkNo = true;
        }
    }
    rewireGainClose(*this);
}

void Stg4_26::setItemInvestigate(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item != "item57" && item != "item54") return;
    // The item's zoom is closed before the talk starts, so the two do not stand on screen
    // together.
    destroyZmItem();
    talk(item == "item57" ? 15 : 24);
}

// The torture room's sound buttons only click here: their puzzle was solved in the last room.
void Stg4_26::setSoundGimik(const eng::Args& strArrArgs) {
    const std::string& d = strArrArgs[0];
    // The digit is part of the sound's name: "2" plays "kati2". Other arguments are ignored.
    if (d == "1" || d == "2" || d == "3") playSound("kati" + d);
}

// The padlock was opened in the first room: its wheels click but no longer turn.
void Stg4_26::setDaiyaruNum2(const eng::Args& strArrArgs) {
    (void)strArrArgs;
    playSound("button");
}

void Stg4_26::ctrlGetCard(const eng::Args& strArrArgs) {
    // The flag only records the taking; the drawer asks the gallery string itself.
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kCard, bCard2Item6);
}

bool Stg4_26::cardOffered() const {
    // Both marks must read "1" for the card to lie in the drawer, and without a PPManager it is
    // not offered. Asking anew at each opening lets the drawer follow a change in the gallery.
    PPManager* pp = PPManager::instance();
    return pp && pp->chkStrFlg("sGalleryCard", 6) == "1" && pp->chkStrFlg("sStage5_Comp", 30) == "1";
}

std::span<const Ch45Talker> Stg4_26::talkers() const { return kNagi; }
std::span<const Ch45Reaction> Stg4_26::reactions() const { return kPresented; }

// ---- Routines -----------------------------------------------------------------------------

eng::Routine Stg4_26::scStartThrowToNgasi() {
    playSound("water");
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    // The flask is gone: a second tap on the sink must not pour it again.
    strSelectItemName.clear();
    // The flag is set before the first wait, so a view rebuilt during the pour already shows the
    // drained sink.
    bFlaskUse = true;
    block(true);
    showChild(kLiquid, true);
    removeHeld("item52");
    setItemBox();
    co_await eng::seconds(2.0);
    // The view is looked up again after the wait, as the one that was there at the start may have
    // been replaced.
    eng::ObjRef liquid = goBg ? goBg->findChild(kLiquid) : eng::ObjRef{};
    // Played backwards, the tween takes the liquid away while the drained sink, the key and the
    // hook appear. The blocker stays up one more second for this, three seconds in all.
    if (auto* fade = comp<eng::TweenAlpha>(liquid)) fade->playReverse();
    showChild(kDrained, true);
    showChild(kKey, true);
    showChild(kHook, true);
    co_await eng::seconds(1.0);
    block(false);
}

eng::Routine Stg4_26::scRemoveEkitai() {
    block(true);
    eng::ObjRef liquid = goBg ? goBg->findChild(kLiquid) : eng::ObjRef{};
    auto* fade = comp<eng::TweenAlpha>(liquid);
    // An earlier pour may have left this tween at its far end, so it is rewound before the liquid
    // is shown again.
    if (fade) fade->resetToBeginning();
    show(liquid, true);
    co_await eng::seconds(2.0);
    if (fade) fade->playReverse();
    showChild(kDrained, true);
    co_await eng::seconds(1.0);
    // This undoes makeMedicine(): the medicine leaves the list, the bottle returns, and the saved
    // keys swap back to 1 for item53 and 0 for item54. The player can then take the quiz again.
    removeHeld("item54");
    ctrlGetItem(eng::Args{"item53"});
    saveKey("iItemGeted_53", 1);
    saveKey("iItemGeted_54", 0);
    setItemBox();
    block(false);
}

eng::Routine Stg4_26::scLeftHkidasiOpen() {
    // setBgCollider() refuses every tap while bGimikkPlaying is true, which keeps the drawer from
    // being toggled during the scene.
    bGimikkPlaying = bTalkingFlg = bCharaNoStand = true;
    block(true);
    co_await eng::seconds(1.0);
    playSound("hikidashi");
    showChild(kLeftDrawer, true);
    if (cardOffered()) showChild(std::string(kLeftDrawer) + "/card_kusama2", true);
    // No check for item57 is needed: this routine follows talk 12, which comes before the drawer's
    // first opening, so the plate cannot have been taken yet.
    showChild(std::string(kLeftDrawer) + "/bg_kenkyu_flame", true);
    co_await eng::seconds(1.0);
    talk(13);
    // The flags are released one second after talk 13 starts, three seconds after the routine
    // began.
    co_await eng::seconds(1.0);
    bGimikkPlaying = bTalkingFlg = bCharaNoStand = false;
}

// ---- Small helpers ------------------------------------------------------------------------

void Stg4_26::openZoom(const std::string& strZoom) {
    playSound("zoom");
    setBgZm(strZoom);
}

void Stg4_26::zoomChild(const std::string& strPath, bool bOn) {
    if (goZmBg) MyMethod::ctrlChild(goZmBg, strPath, bOn);
}

bool Stg4_26::viewChildShown(const std::string& strPath) const {
    // A missing view, a missing child and a hidden child all give false, so callers treat them
    // alike as not shown.
    eng::ObjRef o = goBg ? goBg->findChild(strPath) : eng::ObjRef{};
    return o && o->activeSelf();
}

void Stg4_26::block(bool bOn) {
    if (GameManager* gm = GC_GameManager.get()) show(gm->goAllNotActive, bOn);
}

// The levers were set in the last room: their buttons take no taps, and each lever stands at
// its position (1, 4 and 3).
void Stg4_26::ctrlLeverSetting() {
    if (!goZmBg) return;
    for (int lever = 1; lever <= 3; ++lever)
        for (int pos = 1; pos <= 4; ++pos) {
            // The collider paths run from "lever1/1" to "lever3/4", twelve in all.
            const std::string button = "lever" + std::to_string(lever) + "/" + std::to_string(pos);
            if (auto* c = comp<eng::BoxCollider>(goZmBg->findChild(button))) c->setEnabled(false);
        }
    // One position is 42 units high: position 1 gives 0, position 4 gives 3 x 42 = 126 and
    // position 3 gives 2 x 42 = 84.
    const float heights[] = {0.0f, 126.0f, 84.0f};
    for (int lever = 1; lever <= 3; ++lever)
        if (eng::ObjRef handle = goZmBg->findChild("lever" + std::to_string(lever) + "/lever"))
            handle->localPosition.y = heights[lever - 1];
}
