// Stg5_4: the laboratory search (start-up, rooms, hotspots, talks and the item chain).
#include "chapters/chapter5/LabSearch.h"

#include <algorithm>

#include "chapters/common/Ch45GainClose.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::playSound;
using sceneops::show;

namespace {

const Ch45Talker kTalkers[] = {
    {"02", &StgBase::strNagiTalkStatus, {{{35, 2}}}, 1},
    {"03", &StgBase::strMituruTalkStatus, {{{39, 4}, {38, 5}}}, 2},
};
// Nothing presented is right here: each of them only shakes their head.
const Ch45Reaction kReactions[] = {{"02", "", 18, Ch45Qa::Keep, false}, {"03", "", 17, Ch45Qa::Keep, false}};
// The back door's question, asked when it is opened (talk 12) and when it is tapped open (19).
const Ch45Answer kAnswers[] = {{12, "3", 14, false}, {12, "4", 13, false}, {19, "3", 14, false}, {19, "4", 13, false}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg5_4)

void Stg5_4::describe(eng::ClassBuilder<Stg5_4>& b) {
    b.method("handleMove", &Stg5_4::handleMove);
    b.method("digGround", &Stg5_4::digGround);
    b.method("setItemInvestigate", &Stg5_4::setItemInvestigate);
    b.routine("sc_HandelTouch", &Stg5_4::sc_HandelTouch);
    b.routine("sc_dig", &Stg5_4::sc_dig);
    b.routine("scRadioLockOpen", &Stg5_4::scRadioLockOpen);
}

// ---- Start-up -----------------------------------------------------------------------------

Ch45Plan Stg5_4::plan() const {
    return {.iView = 11, .music = Ch45Music::Play, .strMusic = "suiri2", .bGuardedBody = true, .bSearch = true,
            .bMove = true, .bHint = true, .bItemBox = true};
}

// The music, then the handles' turning sound, then the frame's steps; the stamp record is
// cleared right after the start view is built (setPresets).
void Stg5_4::StartStg() {
    setAudio();
    if (AudioManager* audio = AudioManager::instance()) {
        const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
        audio->_SetData("nezi", enumSoundType::SE, false, volume, false);
    }
    startSteps();
    startOpening();
}

void Stg5_4::setPresets() {
    setSaveData();
    setMovePossible();
}

// Every visit starts with no stamp made, so a replay clears what an earlier play recorded.
void Stg5_4::setSaveData() { storeStamp("000"); }

void Stg5_4::storeStamp(const std::string& strValue) {
    if (PPManager* pp = PPManager::instance()) pp->saveAmazonAndKilnLocal("sStampBreak", strValue);
}

void Stg5_4::setMovePossible() {
    dicStrMovePossiblePlace.Add(12, "tika10_saibaisitu");
    dicStrMovePossiblePlace.Add(11, "tika9_kenkyusitu");
}

// ---- Rooms --------------------------------------------------------------------------------

// Mio stands from the second build on; on the first, talk 1 stands her when it ends.
void Stg5_4::setObjOpteBg11() {
    if (bFirstShowPlaceBg11) setCharaAllProcess("02", "");
}

void Stg5_4::setObjOpteBg12() {
    setCharaAllProcess("03", "");
    if (bItem59Get) showChild("bg_saibai_memo815", false);
    if (!handles.bAllHandleCorrect || bItem59Get)
        showChild("tap_Door", true);
    else
        showChild("bg_saibai_memo815", true);
    for (const char* spot : {"kyuusensou_Col", "okutobira_Col", "tap_Ground"}) showChild(spot, true);
}

// The lamp's glow belongs to the laboratory's first half.
void Stg5_4::changeViewOpt() {
    eng::ObjRef two = goBg ? goBg->findChild("2") : eng::ObjRef{};
    showChild("LightEffect", !(two && two->activeSelf()));
}

// ---- Hotspots -----------------------------------------------------------------------------

void Stg5_4::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen || bKeyZoom) return;
    const std::string& name = strArrAgs[0];
    if (name == "bg_saibai_memo815") {
        ctrlGetItem(eng::Args{"item59"});
        showChild("bg_saibai_memo815", false);
    } else if (name == "kyuusensou_Col") {
        talk(10);
    } else if (name == "okutobira_Col") {
        backDoor();
    } else if (name == "tap_Door") {
        openDoorZoom();
    } else if (name == "tap_Ground") {
        openGroundZoom();
    }
}

void Stg5_4::backDoor() {
    if (bOkutobiraOpen) return talk(19);
    if (strSelectItemName != "item60") return talk(11);
    playSound("keyopen");
    setEffect("f");
    talk(12);
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    strSelectItemName.clear();
    bOkutobiraOpen = true;
}

// ---- Talks and the item chain -------------------------------------------------------------

void Stg5_4::onTalkEnd(int iTalk) {
    switch (iTalk) {
        case 1: setCharaAllProcess("02", "1"); break;
        case 7:
            removeHeld("item10");
            removeHeld("item59");
            strSelectItemName.clear();
            ctrlGetItem(eng::Args{"item60"});
            bKeyZoom = true;
            break;
        case 8: gainSeal("100"); break;
        case 16: goToResult(5, 5); break;
        default: break;
    }
}

void Stg5_4::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item == "item59") {
        talk(6);
    } else if (item == "item60") {
        ctrlGetItem(eng::Args{"item61"});
        bKeyZoom = false;
    } else if (item == "item61") {
        bDestroyTalkNo = true;
    } else if (item == "item62") {
        talk(9);
    } else if (item == "item58") {
        // Found once: the ground's zoom stays open with its spot gone.
        talk(20);
        if (goZmBg) show(goZmBg->findChild("tap_ZmGround"), false);
    }
    rewireGainClose(*this);
}

void Stg5_4::setItemGousei(const eng::Args& strArrArgs) { combineSeal(strArrArgs[0], true, 8); }

// The hands of item10 stand at the memo's time: the memo has served, and talk 7 gives the key.
eng::Routine Stg5_4::scRadioLockOpen() {
    setAllNotActive(true);
    playSound("kati1");
    co_await eng::seconds(1.0);
    destroyZmItem();
    removeHeld("item59");
    talk(7);
}

// The entry goes; the icons are rebuilt from the entries so none is left for an item not held.
void Stg5_4::removeHeld(const std::string& strItem) {
    const auto it = std::find(listStrItem.begin(), listStrItem.end(), strItem);
    if (it == listStrItem.end()) return;
    listStrItem.erase(it);
    setItemBox();
}

std::span<const Ch45Talker> Stg5_4::talkers() const { return kTalkers; }
std::span<const Ch45Reaction> Stg5_4::reactions() const { return kReactions; }
std::span<const Ch45Answer> Stg5_4::answers() const { return kAnswers; }
