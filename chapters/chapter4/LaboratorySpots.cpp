// Stg4_26: what each hotspot of the laboratory, the corridor and the torture room does.
#include "chapters/chapter4/LaboratoryRoom.h"

#include "chapters/common/Ch45Corridor.h"
#include "chapters/common/Ch45Dial.h"
#include "engine/scene/GameObject.h"
#include "stage/SceneOps.h"

using sceneops::playSound;

namespace {

constexpr const char* kRightDrawer = "1/bg_kenkyu_openR_Col/bg_kenkyu_openR";
// The same path is spelled out in LaboratoryRoom.cpp for the opening routine; both must change
// together, or the toggle and the routine would work on different objects.
constexpr const char* kLeftDrawer = "1/bg_kenkyu_openL_Col/bg_kenkyu_openL";
const Ch45Dial kOpenPadlock{3, 9, "bg_ookawa1_zmkaigalock", {5, 1, 2, 0}};

// Hotspots that only play a talk.
struct SpotTalk {
    const char* strName;
    int iTalk;
};
// This table is searched before the spot methods, so a name listed here never reaches them.
// "Zm_tejyou" plays talk 41, while "Zm_tejyou_Col" is another name and opens the zoom in
// corridorSpot().
constexpr SpotTalk kTalks[] = {{"jikkenkigu_Col", 35}, {"bg_bed_Col", 30}, {"bg_denkyu_Col", 31},
                               {"bg_gorrelnai_box", 33}, {"Zm_wall_Col", 34}, {"ori", 37},
                               {"Zm_tejyou", 41}};

}  // namespace

void Stg4_26::setBgCollider(const eng::Args& strArrAgs) {
    const std::string& name = strArrAgs[0];
    // Taps are dropped while the left drawer's scene runs or the search menu is closed. After that
    // the first handler that knows the name wins: corridor areas, plain talks, laboratory,
    // devices, and the corridor last.
    if (bGimikkPlaying || !bSearchMenuOpen) return;
    if (enterCorridorArea(*this, name)) return;
    for (const SpotTalk& s : kTalks)
        if (name == s.strName) return talk(s.iTalk);
    if (!labSpot(name) && !deviceSpot(name)) corridorSpot(name);
}

// True means that the name belongs to this method, even if the tap only led to a talk; false lets
// setBgCollider() try the next one.
bool Stg4_26::labSpot(const std::string& name) {
    if (name == "bg_kenkyu_tebukuro") {
        showChild("1/bg_kenkyu_tebukuro", false);
        ctrlGetItem(eng::Args{"item51"});
    } else if (name == "bg_kenkyu_flask") {
        // Without the gloves the flask stays and talk 4 plays. With them it disappears at once,
        // but item52 arrives only when talk 5 ends; the gloves are merely deselected, not used up.
        if (selected("item51")) {
            showChild("1/bg_kenkyu_flask", false);
            talk(5);
            strSelectItemName.clear();
        } else {
            talk(4);
        }
    } else if (name == "bg_kenkyu_nagashi1_Col") {
        // The sink takes two things: the flask, which uncovers the key and the hook, and the
        // finished medicine, which turns back into the bottle. Anything else gets talk 36.
        if (selected("item52")) {
            playSound("water");
            startRoutine("scStartThrowToNgasi");
        } else if (selected("item54")) {
            playSound("water");
            startRoutine("scRemoveEkitai");
        } else {
            talk(36);
        }
    } else if (name == "bg_kenkyu_key10") {
        showChild("1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10", false);
        ctrlGetItem(eng::Args{"item55"});
    } else if (name == "bg_kenkyu_fook1") {
        showChild("1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1", false);
        ctrlGetItem(eng::Args{"item56"});
    } else if (name == "bg_kenkyu_openR_Col") {
        rightDrawer();
    } else if (name == "bg_kenkyu_kobin") {
        showChild(std::string(kRightDrawer) + "/bg_kenkyu_kobin", false);
        ctrlGetItem(eng::Args{"item53"});
        // The saved pair says which form the player holds: 1 and 0 for the raw bottle, as here;
        // makeMedicine() turns it round.
        saveKey("iItemGeted_53", 1);
        saveKey("iItemGeted_54", 0);
    } else if (name == "yakuhindana_Col") {
        talk(selected("item53") ? 19 : 18);
    } else if (name == "bg_kenkyu_openL_Col") {
        leftDrawer();
    } else if (name == "bg_kenkyu_flame") {
        showChild(std::string(kLeftDrawer) + "/bg_kenkyu_flame", false);
        ctrlGetItem(eng::Args{"item57"});
    } else if (name == "tobira_Col") {
        // The open door is tested first, so a player who answered "4" can come back later without
        // the key, which has been used up by then.
        if (bTobiraOpen) {
            talk(45);
        } else if (selected("item55")) {
            playSound("keyopen");
            setEffect("f");
            useSelected();
            talk(26);
            bTobiraOpen = true;
        } else {
            talk(25);
        }
    } else {
        return false;
    }
    return true;
}

void Stg4_26::rightDrawer() {
    playSound("hikidashi");
    // The drawer is a toggle, and the sound above plays both ways. When it opens, the bottle is
    // shown only if it has not been taken.
    if (viewChildShown(kRightDrawer)) return showChild(kRightDrawer, false);
    showChild(kRightDrawer, true);
    if (!bItem53Get) showChild(std::string(kRightDrawer) + "/bg_kenkyu_kobin", true);
}

// The hook hangs on the drawer, the watch's hand catches it, and from then on it slides freely.
void Stg4_26::leftDrawer() {
    // The drawer has three states. A tap with item56 hangs the hook, a tap with item10 adds the
    // watch and starts talk 12, whose end opens the drawer for the first time; from then on taps
    // open and close it.
    if (bFookUse && bUseLeftHikidasiGimik) {
        playSound("hikidashi");
        if (viewChildShown(kLeftDrawer)) return showChild(kLeftDrawer, false);
        showChild(kLeftDrawer, true);
        if (!bItem57Get) showChild(std::string(kLeftDrawer) + "/bg_kenkyu_flame", true);
        if (cardOffered()) showChild(std::string(kLeftDrawer) + "/card_kusama2", true);
    } else if (bFookUse) {
        if (selected("item10")) {
            talk(12);
            showChild("1/bg_kenkyu_tokei1", true);
            bUseLeftHikidasiGimik = true;
        } else if (selected("item51")) {
            talk(11);
            strSelectItemName.clear();
        } else {
            // With neither the watch nor the gloves selected, the tap takes the hook back.
            // Clearing bFookUse returns the drawer to its first state, so the hook can be hung
            // again.
            showChild("1/bg_kenkyu_fook2", false);
            ctrlGetItem(eng::Args{"item56"});
            bFookUse = false;
        }
    } else if (selected("item56")) {
        playSound("nezi");
        useSelected();
        talk(10);
        showChild("1/bg_kenkyu_fook2", true);
        bFookUse = true;
    } else if (!bUseLeftHikidasiGimik) {
        talk(9);
    }
}

bool Stg4_26::deviceSpot(const std::string& name) {
    if (name == "Zm_eisyaki") {
        openZoom("Zm_eisyaki");
        // The third plate is tested first because bPlateOFF stays true after it is inserted; the
        // other order would show the projector dark.
        if (bPlate3In) {
            zoomChild("itemImg/hikari", true);
            zoomChild("plate1Col/plate1", true);
        } else if (bPlateOFF) {
            zoomChild("itemImg/hikari", false);
        } else {
            for (const char* p : {"plate1Col/plate1", "plate2Col/plate2", "itemImg/hikari"}) zoomChild(p, true);
        }
    } else if (name == "plate1Col" || name == "plate2Col") {
        // The first tap starts talk 40, whose end removes both plates. Only then can item57 go in,
        // and it always shows in the first slot, whichever slot was tapped. Further taps do
        // nothing.
        if (!bPlateOFF) {
            talk(40);
        } else if (selected("item57") && !bPlate3In) {
            playSound("katan");
            bDestroyTalkNo = true;
            bPlate3In = true;
            useSelected();
            zoomChild("plate1Col/plate1", true);
            zoomChild("itemImg/hikari", true);
            // This lights the corridor already on screen; on a later rebuild setObjOpteBg9()
            // reaches the same result from the flags.
            showChild("bg_gorrelrouka_hikari", true);
            talk(48);
        }
    } else if (name == "Zm_kabe") {
        // With the projector empty there is nothing to look at. True is still returned, as the
        // name is known and needs no further search.
        if (bPlateOFF && !bPlate3In) return true;
        openZoom("Zm_kabe");
        if (!bPlateOFF)
            for (const char* p : {"kabe", "kabe1", "kabe2"}) zoomChild(p, true);
        // The first plates show "kabe1" and "kabe2", the third shows "kabe3". The two cases cannot
        // meet, since the third plate goes in only after bPlateOFF is set.
        if (bPlate3In)
            for (const char* p : {"kabe", "kabe3"}) zoomChild(p, true);
    } else if (name == "kabe") {
        talk(bPlate3In ? 17 : 39);
    } else if (name == "Zm_TanaLock") {
        // The padlock stands open at 5-1-2, as the last room left it.
        openZoom("Zm_TanaLock");
        // Wheels count from 1 and the digits from 0, so wheel 1 shows 5, wheel 2 shows 1 and wheel
        // 3 shows 2.
        for (int w = 1; w <= 3; ++w) showDialDigit(*this, kOpenPadlock, w, kOpenPadlock.answer[std::size_t(w - 1)]);
    } else if (name == "Zm_kabenotana") {
        openZoom("Zm_kabenotana");
        // The zoom comes from an earlier room with these children in it, so they are switched off
        // again at each opening.
        for (const char* p : {"smailkey", "negi1", "negi2", "negi3", "negi4"}) zoomChild(p, false);
    } else if (name == "bg_gorrelrouka_zmtana_huta") {
        zoomChild("bg_gorrelrouka_zmtana_huta", false);
    } else {
        return false;
    }
    return true;
}

bool Stg4_26::corridorSpot(const std::string& name) {
    if (name == "gorrel_right") {
        talk(38);
        // setScGoToRoukaOpt() needs this flag to show the cell, and the routine that leads there
        // starts only when talk 38 is answered.
        bRightGorrelTap = true;
    } else if (name == "btnPanel") {
        setBgZm("Zm_btnPanel");
    } else if (name == "Zm_tejyou_Col" || name == "Zm_sankakumokuba_daiyaru_Col") {
        openZoom(name == "Zm_tejyou_Col" ? "Zm_tejyou" : "Zm_sankakumokuba_daiyaru");
    } else if (name == "Zm_ono_Col") {
        openZoom("Zm_ono");
        for (const char* p : {"ono/negi1", "ono/negi2", "ono"}) zoomChild(p, false);
    } else if (name == "Zm_kabelever_Col") {
        openZoom("Zm_kabelever");
        // The levers are children of the zoom, so they can be set only once openZoom() has put it
        // in goZmBg.
        ctrlLeverSetting();
    } else if (name == "Zm_woodKey_Col") {
        openZoom("Zm_woodKey");
        zoomChild("Mask/woodKey/key", false);
        // The part is placed at a fixed height with its key hidden; if no zoom came up, the empty
        // reference skips the step.
        if (eng::ObjRef key = goZmBg ? goZmBg->findChild("Mask/woodKey") : eng::ObjRef{}) key->localPosition.y = 22.8f;
    } else if (name == "Zm_tikuonki_col") {
        openZoom("Zm_tikuonki");
        zoomChild("record2", true);
    } else {
        // The caller ignores this result, so a name that no method knows simply does nothing.
        return false;
    }
    return true;
}
