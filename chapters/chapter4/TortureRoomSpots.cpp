// Stg4_25: what each hotspot of the torture room does, and the routines of its devices.
#include "chapters/chapter4/TortureRoom.h"

#include <cmath>

#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

// The axe's screws sit on the axe's head in its zoom, so they go with it.
constexpr const char* kScrew = "ono/negi";

// Lever positions "1".."4" as the lever's local height in its slot.
constexpr float kLeverHeights[] = {0, 42, 84, 126};
// The levers' right positions once the puzzle is solved: 1, 4 and 3.
constexpr float kLeverSolved[] = {0, 126, 84};
constexpr float kWoodKeyOut = 22.8f;  // the wooden key slid out of the wall
constexpr const char* kSoundCode = "13231";
constexpr const char* kOpenDrawer = "Zm_sankaku_righthikidasi/bg_goumon_open2";

std::string leverPath(const std::string& strLever) { return "lever" + strLever + "/lever"; }

}  // namespace

void Stg4_25::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    if (!wallSpot(strArrAgs[0])) horseSpot(strArrAgs[0]);
}

bool Stg4_25::wallSpot(const std::string& name) {
    if (name == "Zm_tejyou_Col") {
        openZoom("Zm_tejyou");
    } else if (name == "Zm_tejyou") {
        talk(8);
    } else if (name == "Zm_kabelever_Col") {
        openZoom("Zm_kabelever");
        if (bLeverOpen) {
            for (int n = 1; n <= 3; ++n) placeHeight(zoomPart(leverPath(std::to_string(n))), kLeverSolved[n - 1]);
        } else {
            resetLevers();
        }
    } else if (name == "Zm_woodKey_Col") {
        openZoom("Zm_woodKey");
        if (bLeverOpen) placeHeight(zoomPart("Mask/woodKey"), kWoodKeyOut);
        if (bItem45Get) zoomChild("Mask/woodKey/key", false);
    } else if (name == "Zm_woodKey") {
        if (bLeverOpen) return true;
        closeZoom();
        talk(9);
    } else if (name == "Zm_woodkey_key") {
        closeZoom();
        if (bLeverOpen && !bItem45Get) {
            ctrlGetItem(eng::Args{"item45"});
            showChild("bg_goumon_kigu2/key", false);
        } else if (selected("item1")) {
            talk(10);
            strSelectItemName.clear();
        } else {
            talk(9);
        }
    } else if (name == "bg_goumon_doll") {
        if (selected("item1")) {
            talk(5);
            strSelectItemName.clear();
        } else {
            talk(4);
        }
    } else {
        return false;
    }
    return true;
}

bool Stg4_25::horseSpot(const std::string& name) {
    if (name == "Zm_sankakumokuba_daiyaru_Col") {
        openZoom("Zm_sankakumokuba_daiyaru");
        // The sound buttons count from this zoom's opening, however the last one was left.
        strSoundGimik.clear();
    } else if (name == "Zm_sankaku_righthikidasi") {
        drawer();
    } else if (name == "Zm_tikuonki_col") {
        openZoom("Zm_tikuonki");
        if (bRecordPutTikuonki) {
            playSound("record");
            zoomChild("record2", true);
        }
    } else if (name == "Zm_tikuonki") {
        if (bRecordPutTikuonki) return true;
        if (selected("item46")) {
            zoomChild("record2", true);
            talk(17);
            useSelected();
            playSound("record");
            bRecordPutTikuonki = true;
        } else {
            talk(16);
        }
    } else if (name == "Zm_ono_Col") {
        openZoom("Zm_ono");
        if (bNegi1Remove) zoomChild(kScrew + std::string("1"), false);
        if (bNegi2Remove) zoomChild(kScrew + std::string("2"), false);
        if (bItem48Get) zoomChild("ono", false);
    } else if (name == "Zm_ono") {
        if (selected("item47") && bNegiAllRemove) {
            talk(22);
            strSelectItemName.clear();
        } else if (selected("item37")) {
            talk(21);
            strSelectItemName.clear();
        } else if (!bItem48Get) {
            talk(20);
        }
    } else {
        return false;
    }
    return true;
}

// Locked until the wooden key opens it; closed once after that first opening, it toggles
// and may hold the second gallery card.
void Stg4_25::drawer() {
    eng::ObjRef open = goBg ? goBg->findChild(kOpenDrawer) : eng::ObjRef{};
    const bool shown = open && open->activeSelf();
    if (bGallaryPossible) {
        playSound("hikidashi");
        showChild(kOpenDrawer, !shown);
        PPManager* pp = PPManager::instance();
        if (!shown && pp && pp->chkStrFlg("sGalleryCard", 2) == "1" && !bCardItem2 &&
            pp->chkStrFlg("sStage5_Comp", 30) == "1")
            showChild(std::string(kOpenDrawer) + "/card_yamato2", true);
    } else if (shown) {
        playSound("hikidashi");
        showChild(kOpenDrawer, false);
        bGallaryPossible = true;
    } else if (selected("item45")) {
        playSound("keyopen");
        startRoutine("scHikidasiOpen");
        useSelected();
    } else {
        talk(13);
    }
}

eng::Routine Stg4_25::scHikidasiOpen() {
    block(true);
    showChild(kOpenDrawer, true);
    co_await eng::seconds(2.0);
    talk(14);
}

// ---- The wall levers ----------------------------------------------------------------------

// A lever zoom opens with the levers where its picture has them: lever 1 right, 2 and 3 not.
void Stg4_25::resetLevers() {
    bLeverOne = true;
    bLeverTwo = bLeverThree = false;
}

void Stg4_25::placeHeight(const eng::ObjRef& obj, float fHeight) {
    if (!obj) return;
    obj->localPosition.y = fHeight;
}

eng::Routine Stg4_25::ctrlLever(eng::Args strArrArgs) {
    const std::string strLever = strArrArgs[0];
    const std::string strPos = strArrArgs.size() > 1 ? strArrArgs[1] : std::string();
    playSound("kati1");
    block(true);
    eng::ObjRef lever = zoomPart(leverPath(strLever));
    ctrlBtnChangeAction(lever);
    setBtnPostion(lever, strPos);
    setBtnSpeed(lever);
    chkLeverFlg(strLever, strPos);
    strBeforLeverNum = strLever;
    if (auto* tween = comp<eng::TweenPosition>(lever)) tween->setEnabled(true);
    co_await eng::seconds(fInterval);
    if (bLeverOne && bLeverTwo && bLeverThree && !bLeverOpen)
        startRoutine("scLeverOpen");  // the blocker stays on through the key's sequence
    else
        block(false);
}

// The lever's tween starts where the lever stands now.
void Stg4_25::ctrlBtnChangeAction(const eng::ObjRef& lever) {
    auto* tween = comp<eng::TweenPosition>(lever);
    if (!tween) return;
    tween->from = lever->localPosition;
    tween->resetToBeginning();
}

void Stg4_25::setBtnPostion(const eng::ObjRef& lever, const std::string& strPos) {
    auto* tween = comp<eng::TweenPosition>(lever);
    if (!tween || strPos.size() != 1 || strPos[0] < '1' || strPos[0] > '4') return;
    tween->to = tween->from;
    tween->to.y = kLeverHeights[strPos[0] - '1'];
}

// The farther the lever travels, the longer it takes and the longer the room waits after it.
void Stg4_25::setBtnSpeed(const eng::ObjRef& lever) {
    auto* tween = comp<eng::TweenPosition>(lever);
    const float d = tween ? std::fabs(tween->to.y - tween->from.y) : 0;
    float duration = 0.5f;
    fInterval = 0.3f;
    if (d >= 125) {
        duration = 1.5f;
        fInterval = 0.9f;
    } else if (d >= 83) {
        duration = 1.0f;
        fInterval = 0.6f;
    }
    if (tween) tween->duration = duration;
}

void Stg4_25::chkLeverFlg(const std::string& strLever, const std::string& strPos) {
    if (strLever == "1") bLeverOne = strPos == "1";
    if (strLever == "2") bLeverTwo = strPos == "4";
    if (strLever == "3") bLeverThree = strPos == "3";
}

eng::Routine Stg4_25::scLeverOpen() {
    bLeverOpen = true;
    co_await eng::seconds(0.5);
    setEffect("f");
    closeZoom();
    setBgZm("Zm_woodKey");
    co_await eng::seconds(1.5);
    playSound("karakara");
    if (auto* tween = comp<eng::TweenPosition>(zoomPart("Mask/woodKey"))) tween->setEnabled(true);
    co_await eng::seconds(1.0);
    showChild("bg_goumon_kigu1", false);
    showChild("bg_goumon_kigu2", true);
    co_await eng::seconds(1.5);
    closeZoom();
    talk(11);
}

// ---- The sound buttons --------------------------------------------------------------------

void Stg4_25::setSoundGimik(const eng::Args& strArrArgs) {
    const std::string& d = strArrArgs[0];
    if (d == "1" || d == "2" || d == "3") {
        playSound("kati" + d);
        strSoundGimik += d;
        showPlayedNotes();
    }
    if (strSoundGimik.find(kSoundCode) != std::string::npos && !bSoungGimikOpen) {
        setEffect("f");
        playSound("get");
        startRoutine("scOpenSankakuMokuba");
    }
}

// The notes are what the player hears; the zoom also writes the last five pressed, so a press
// shows where the sounds stay silent.
void Stg4_25::showPlayedNotes() {
    static const char* const kNote[] = {"Low", "Middle", "High"};
    const std::string last = strSoundGimik.substr(strSoundGimik.size() > 5 ? strSoundGimik.size() - 5 : 0);
    std::string text = "Played:";
    for (char c : last) text += std::string(" ") + kNote[c - '1'];
    if (auto* label = sceneops::comp<eng::Label>(zoomPart("played"))) label->text = text;
}

// The blocker holds the room still while the zoom closes and the horse opens; talk 18 lifts it.
eng::Routine Stg4_25::scOpenSankakuMokuba() {
    bSoungGimikOpen = true;
    block(true);
    co_await eng::seconds(1.0);
    closeZoom();
    co_await eng::seconds(1.0);
    showChild("bg_goumon_open", true);
    talk(18);
}

// ---- The axe's screws ---------------------------------------------------------------------

void Stg4_25::setNegiKaiten(const eng::Args& strArrArgs) { startRoutine("scNegiKaiten", strArrArgs[0]); }

eng::Routine Stg4_25::scNegiKaiten(std::string strNegi) {
    if (!selected("item47")) {
        if (selected("item37")) {
            talk(21);
            strSelectItemName.clear();
        }
        co_return;
    }
    playSound("nezi");
    block(true);
    eng::ObjRef screw = zoomPart(kScrew + strNegi);
    if (auto* t = comp<eng::TweenRotation>(screw)) t->setEnabled(true);
    if (auto* t = comp<eng::TweenAlpha>(screw)) t->setEnabled(true);
    if (strNegi == "1") bNegi1Remove = true;
    if (strNegi == "2") bNegi2Remove = true;
    if (bNegi1Remove && bNegi2Remove) bNegiAllRemove = true;
    co_await eng::seconds(1.0);
    block(false);
}
