/*
 * Runs the building's second night from one plan row plus overrides for taps, item uses, talks and
 * gains. A tap enters through setBgCollider and switches children of the view or of the open zoom;
 * spots it does not settle itself go on to the base class with the plan. The item flags,
 * bHasamiUseToMakura and bNaoyaHikidasiOpen record progress, and the dressing code draws the views
 * from them. Gains and talks feed each other: closing a gained item's zoom opens a talk through
 * kGainTalks, and the end of a talk can give the next item through the plan. That chain ends in
 * talk 38, the plan's exit.
 */
#include "chapters/chapter2/SecondBuilding.h"

#include <algorithm>
#include <map>

#include "chapters/chapter2/BuildingLocks.h"
#include "chapters/common/Ch23Table.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::playSound;

namespace {

using namespace ch23;

// The way out runs through three places: holding the wax over the match opens talk 37, whose end
// gives item24; closing that item's zoom opens talk 38 by kGainTalks, and the exit for talk 38
// leads to stage 4. The envelope works alike: answer "3" opens talk 13, its end gives item23, and
// that zoom closes into talk 14. Renumbering a talk here means changing kGainTalks and the
// openTalk calls below as well.
const PlanTable kBuildingPlans = {
    {"Stg2_3",
     {.iView = 5,
      .strMusic = "tansaku2",
      .first = FirstAction::Talk1Blocked,
      .bGuardedBody = true,
      .bSearch = true,
      .bMove = true,
      .bHint = true,
      .exits = {{.talk = 38, .route = Route::Result, .stage = 4}},
      .ends = {{1, Do::Stand, "ended"}, {13, Do::GetItem, "item23"}, {22, Do::DropCard}, {37, Do::GetItem, "item24"}},
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{33, 9}, {34, 10}, {35, 11}},
                .right = {{.entry = "item21", .talk = 2}, {.entry = "item22", .talk = 4}, {.entry = "item23", .talk = 3}},
                .wrong = {{.entry = "", .talk = 6}}},
      .answers = {.guarded = true, .list = {{.n = "3", .talk = 13}, {.n = "4", .talk = 15}}},
      .card = {.name = "card_mituru", .kind = "1", .index = 3, .flag = &StgBase::bCardItem1, .talk = 22},
      .spots = {{"kanrininHondana", 31}, {"naoya_bed", 7}, {"naoya_tukue", 8}, {"tukue_tetu", 24, "button"},
                {"bed_tetu", 23, "button"}, {"tokei_tetu", 25, "button"}, {"tukue_nagi", 27, "button"},
                {"bed_nagi", 26, "button"}, {"hidaridoor", 32, "button"}, {"migidoor", 32, "button"},
                {"lefttobira", 28, "button"}, {"counter", 30, "button"}, {"syokudouTukue", 29, "button"},
                {"mituru_bed", 39, "button"}}}},
};

// The talk that follows the zoom of a gained item.
const std::map<std::string, int, std::less<>> kGainTalks = {
    {"item18", 17}, {"item19", 18}, {"item20", 10}, {"item21", 12}, {"item23", 14},
    {"item24", 38}, {"item25", 19}, {"item26", 20}, {"item27", 36},
};

}  // namespace

ENG_DEFINE_COMPONENT(Stg2_3)

void Stg2_3::describe(eng::ClassBuilder<Stg2_3>& b) {
    describeAnswers(b);
    b.field("bLockerOpen", &Stg2_3::bLockerOpen);
    b.field("bHasamiUseToMakura", &Stg2_3::bHasamiUseToMakura);
    b.field("bNaoyaHikidasiOpen", &Stg2_3::bNaoyaHikidasiOpen);
    b.method("setOpenFuutou", &Stg2_3::setOpenFuutou);
    b.method("setDaiyaruNum", &Stg2_3::setDaiyaruNum);
    b.method("setRadioBtn", &Stg2_3::setRadioBtn);
    b.method("setDaiyaru2Num", &Stg2_3::setDaiyaru2Num);
    b.method("setSaveData", &Stg2_3::setSaveData);
    b.method("setMovePossible", &Stg2_3::setMovePossible);
    // The registered name differs from the method: "setPlace" reaches setStartBg, which this class
    // inherits.
    b.method("setPlace", &Stg2_3::setStartBg);
}
STAGE_ROW(Stg2_3, plan, kBuildingPlans)

// ---- Start ---------------------------------------------------------------------------------

// The first night's locks stay open.
void Stg2_3::afterView() {
    // The plan's chara.status points at this string, so Nagi's topics start from the value set
    // here.
    strNagiTalkStatus = "1110";
    setMovePossible();
    // bLockerOpen is read only when view 6 is dressed, and the stage starts in view 5.
    bLockerOpen = true;
}

// Mituru's first card counts as found when the player already owns it.
void Stg2_3::setSaveData() {
    // Index 3 and bCardItem1 are the index and flag of the plan's card entry, so the three must
    // change together. The flag is only raised here, and changeViewOpt then keeps the card's
    // picture hidden.
    if (!chkGallaryHaveStatus(3, "0")) bCardItem1 = true;
}

// The keys are view numbers, the same 2 to 6 that dressViewOwn handles; 5 is the pair of rooms
// where the stage starts.
void Stg2_3::setMovePossible() {
    dicStrMovePossiblePlace.Add(2, "tika2_syokudou");
    dicStrMovePossiblePlace.Add(3, "tika3_330");
    dicStrMovePossiblePlace.Add(5, "tika3_318");
    dicStrMovePossiblePlace.Add(4, "tika3_rouka");
    dicStrMovePossiblePlace.Add(6, "tika4_kanrininsitu");
}

// ---- Views ---------------------------------------------------------------------------------

void Stg2_3::showInView(const std::string& path, bool on) { sceneops::show(viewChild(path), on); }
// Paths start at goZmBg, so a tap that opens a zoom has to call setBgZm before it switches any
// part of it.
void Stg2_3::showInZoom(const std::string& path, bool on) { sceneops::show(childwidgets::child(goZmBg, path), on); }
// A part the view does not have is skipped, so a list of paths can be tinted without checking each
// one first.
void Stg2_3::tint(const std::string& path) {
    if (eng::ObjRef o = viewChild(path)) MyMethod::changeNightObj(o);
}

// Each case depends on the children of its own view, so a renamed child has to be followed here. A
// view number outside 2 to 6 gets no extra dressing.
void Stg2_3::dressViewOwn(int iView) {
    switch (iView) {
    case 2:
        showInView("bg_syokudou_abura", true);
        MyMethod::changeNight(true, goBg);
        tint("bg_syokudou_abura");
        break;
    case 3:
        MyMethod::changeNight(true, viewChild("1"));
        MyMethod::changeNight(true, viewChild("2"));
        showInView("2/LightEffect", false);
        tint("2/tikyuugi");
        // The tag search goes through the whole world rather than the children of goBg, so a new
        // object tagged BgItem is tinted too, wherever it hangs.
        for (eng::ObjRef& o : eng::world().findAllWithTag("BgItem")) MyMethod::changeNightObj(o);
        break;
    case 4:
        MyMethod::changeNight(true, goBg);
        break;
    case 5:
        dressRooms();
        break;
    case 6:
        // These three children are the same ones nextRow switches during talk 6; keep both places
        // alike.
        if (bLockerOpen) {
            showInView("locker/lockerdoor", false);
            showInView("locker/lockerseifuku", true);
            showInView("locker/lockerPosta", true);
        }
        showInView("hikido", true);
        showInView("3ketaLock", false);
        break;
    default:
        break;
    }
}

// The room name still holds the side shown before this build: the base names the room after
// the hook, so the cut pillow is drawn only when the player left from Naoya's side.
void Stg2_3::dressRooms() {
    // The scissors are a child of the turned futon, so switching them on here lets them be seen
    // only while that futon is shown as well.
    if (!bItem19Get) showInView("2/mituru_futon/hasami", true);
    if (bFirstShowPlaceBg05) setCharaAllProcess("02", "");
    if (bHasamiUseToMakura && strRoomName == "naoya")
        childwidgets::setSprite(goBg, "1/mekuru_cut", "bg_room_huton2_makura2");
    MyMethod::changeNight(true, viewChild("1"));
    MyMethod::changeNight(true, viewChild("2"));
    // Paths under "1" belong to Naoya's side and those under "2" to Mituru's; showInView uses the
    // same numbering.
    for (const char* part : {"1/naoya_futon", "1/mekuru_cut", "2/bg_room_mituru", "2/mituru_futon",
                             "2/mituru_futon/hasami", "2/card_mituru1", "2/match"})
        tint(part);
    for (eng::ObjRef& o : eng::world().findAllWithTag("Item")) MyMethod::changeNightObj(o);
}

// Only view 5 has two sides to tell apart, so the other views leave at once. Within it,
// strRoomName names the side in front.
void Stg2_3::changeViewOpt() {
    if (iNowBg != 5) return;
    const bool mituru = strRoomName == "mituru";
    // The call also hides: with the card found, or on Naoya's side, the condition is false and the
    // picture goes off.
    showInView("2/card_mituru1", !bCardItem1 && mituru);
    if (!bItem19Get) showInView("2/mituru_futon/hasami", true);
    // The flag is written both ways on each pass. With side "2" active and the room "mituru" it
    // becomes true; back in "naoya", or with no such child, it becomes false again and Nagi may
    // stand.
    eng::ObjRef second = viewChild("2");
    // In Mituru's room Nagi is not stood again when the search menu closes.
    bCharaNoStand = second && second->activeSelf() && strRoomName != "naoya";
    if (!bItem18Get) showInView("2/match", true);
}

// ---- Hotspots ------------------------------------------------------------------------------

void Stg2_3::setBgCollider(const eng::Args& strArrAgs) {
    // With the search menu closed a tap is dropped before its spot is read. After this check the
    // first argument must exist, since it is taken without a size test.
    if (!bSearchMenuOpen) return;
    const std::string& spot = strArrAgs[0];
    if (spot == "memo") {
        // The memo comes once; a second tap on its picture gains nothing more.
        if (bItem15Get) return;
        destroyZmItem();
        ctrlGetItem(eng::Args{"item15"});
    } else if (spot == "matchbou") {
        // The match follows the memo's rule: the flag is tested before the picture is destroyed,
        // so a late tap changes nothing.
        if (bItem26Get) return;
        destroyZmItem();
        ctrlGetItem(eng::Args{"item26"});
    } else if (spot == "kagi") {
        resetBgZm(eng::Args{"SoundOff"});
        playSound("zoom");
        setBgZm("Zm_nankin");
    } else if (spot == "Zm_hikidasiA") {
        playSound("zoom");
        setBgZm(spot);
    } else if (spot == "Zm_hikidasiB") {
        playSound("zoom");
        setBgZm(spot);
        // Drawer B offers the matchbox only while item18 is missing, the same flag that governs
        // the matchbox picture in the room.
        if (!bItem18Get) showInZoom("matchBox", true);
    } else if (spot == "Zm_hikidasi_open") {
        tapDrawerOpen();
    } else if (spot == "Zm_hikidasi_close") {
        tapDrawerClose();
    } else if (spot == "naoya_makura") {
        playSound("zoom");
        setBgZm("Zm_naoya_makura");
        // The cut is not kept in the zoom itself, so each opening restores it from the flag; the
        // key is added only until item20 has been gained.
        if (bHasamiUseToMakura) {
            showInZoom("cut", true);
            showInZoom("cut/key", !bItem20Get);
        }
    } else if (spot == "Zm_naoya_makura") {
        tapPillowZoom();
    } else {
        // Both helpers ignore spots that are not theirs, and the base class receives the spot in
        // either case. That is how a plan spot such as naoya_bed still reaches its talk 7.
        tapFutons(spot);
        tapManagerRoom(spot);
        Ch23Stage::setBgCollider(strArrAgs);
    }
}

// The suffix decides the direction. Tapping mituru_futon_mekuru shows the turned futon with the
// scissors if they are still there; tapping mituru_futon, the turned one, hides both. On Naoya's
// side three parts switch together, the pillow among them.
void Stg2_3::tapFutons(const std::string& spot) {
    if (spot == "mituru_futon_mekuru" || spot == "mituru_futon") {
        const bool turned = spot == "mituru_futon_mekuru";
        playSound("nuno");
        showInView("2/mituru_futon", turned);
        if (!bItem19Get) showInView("2/mituru_futon/hasami", turned);
    } else if (spot == "naoya_futon_mekuru" || spot == "naoya_futon") {
        const bool turned = spot == "naoya_futon_mekuru";
        playSound("nuno");
        for (const char* part : {"1/naoya_futon", "1/mekuru_cut", "1/naoya_makura"}) showInView(part, turned);
    }
}

// The cabinet and shelves of the manager's room; the first night's locks there stay as they are.
void Stg2_3::tapManagerRoom(const std::string& spot) {
    // Each key is a tapped spot, each value the child to switch and whether it is shown. Opening
    // and closing are separate rows: a tap on kanrinin_tanahidari shows kanrinin_hidari, and a tap
    // on kanrinin_hidari hides it again.
    static const std::map<std::string, std::pair<const char*, bool>, std::less<>> kDrawers = {
        {"kanrinin_tanahidari", {"kanrinin_tanahidari/kanrinin_hidari", true}},
        {"kanrinin_tanamigi", {"kanrinin_tanamigi/kanrinin_migi", true}},
        {"kanrinin_hidari", {"kanrinin_tanahidari/kanrinin_hidari", false}},
        {"kanrinin_migi", {"kanrinin_tanamigi/kanrinin_migi", false}},
        {"hikido", {"hikido/hikidoImg", true}},
        {"hikidoImg", {"hikido/hikidoImg", false}},
    };
    auto it = kDrawers.find(spot);
    // Spots of every other kind pass through here too, so an unknown one leaves without a sound.
    if (it == kDrawers.end()) return;
    playSound("katan");
    showInView(it->second.first, it->second.second);
}

// Scissors selected: the pillow is cut and the key inside shows; anything else, a remark.
void Stg2_3::tapPillowZoom() {
    // Having nothing selected counts as the wrong item as well and brings talk 9.
    if (strSelectItemName != "item19") {
        openTalk(9);
        return;
    }
    playSound("get");
    showInZoom("cut", true);
    showInZoom("cut/key", true);
    // The zoom covers the view, so the futon behind it is changed now too; dressRooms uses the
    // same child and sprite when the view is built again.
    childwidgets::setSprite(goBg, "1/mekuru_cut", "bg_room_huton2_makura2");
    setAfterItemUse(strSelectItemName);
    bHasamiUseToMakura = true;
}

// Naoya's drawer is locked until the key is used on it; the unlocking tap does not open it.
void Stg2_3::tapDrawerOpen() {
    const bool naoya = strRoomName == "naoya";
    // The flag is tested before the selected item, so a key still selected after unlocking opens
    // the drawer instead of being used again.
    if (naoya && bNaoyaHikidasiOpen) {
        playSound("katan");
        showInZoom("Zm_hikidasi", true);
        if (!bItem25Get) showInZoom("Zm_hikidasi/hankati", true);
    } else if (naoya && strSelectItemName == "item20") {
        playSound("keyopen");
        bNaoyaHikidasiOpen = true;
        setAfterItemUse(strSelectItemName);
        setEffect("f");
    } else if (naoya) {
        openTalk(8);
    } else {
        playSound("katan");
        showInZoom("Zm_hikidasi", true);
        // The other drawers need no key. The room name matters because this zoom serves more than
        // one side, and only Mituru's drawer holds the envelope.
        if (!bItem21Get && strRoomName == "mituru") showInZoom("Zm_hikidasi/fuutou", true);
    }
}

void Stg2_3::tapDrawerClose() {
    playSound("katan");
    showInZoom("Zm_hikidasi", false);
    if (!bItem21Get && strRoomName == "mituru") showInZoom("Zm_hikidasi/fuutou", false);
}

// ---- Items ---------------------------------------------------------------------------------

void Stg2_3::setItemGousei(const eng::Args& strArrArgs) {
    const std::string selected = strSelectItemName;
    if (selected.empty()) return;
    // Either item may be the selected one: item18 used on item26 and item26 used on item18 both
    // match.
    const auto pair = [&](const char* a, const char* b) {
        return (selected == a && strArrArgs[0] == b) || (selected == b && strArrArgs[0] == a);
    };
    if (pair("item18", "item26")) {
        combineItems("item18", "item26", "item27");
    } else if (pair("item23", "item27")) {
        GameManager* gm = GC_GameManager.get();
        // The zoom is taken down by hand before the talk: the object is destroyed, the reference
        // cleared, and the game manager told that no zoom is selected. Leaving one out would have
        // talk 37 run with stale zoom state.
        if (goZmBg) {
            MyMethod::setDestroyObj(goZmBg);
            goZmBg.reset();
            if (gm) {
                gm->bZmBgSelect = false;
                if (auto* sprite = sceneops::comp<eng::Sprite>(gm->goOverRay)) sprite->depth = 60;
            }
        }
        openTalk(37);
        // The match burns on; the wax is gone. The file is drawn again when the key is gained.
        std::erase(listStrItem, std::string("item23"));
    }
}

// The matchbox's zoom shows its last match only until it has been taken.
void Stg2_3::setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) {
    Ch23Stage::setZmItemTextOpt(strTargetName, goTarget);
    if (strTargetName == "item18" && bItem26Get) sceneops::show(childwidgets::child(goTarget, "matchbou"), false);
}

void Stg2_3::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    // An item without an entry, such as the memo item15, simply closes with no talk.
    if (auto it = kGainTalks.find(item); it != kGainTalks.end()) {
        // The envelope is taken out of the drawer's zoom, which is closed before talk 12 begins.
        if (item == "item21") resetBgZm(eng::Args{"SoundOff"});
        openTalk(it->second);
    }
    // Runs for every item, with or without a talk, so it must stay outside the branch.
    rewireZoomClose();
}

void Stg2_3::setOpenFuutou() {
    destroyZmItem();
    playSound("cancel");
    openTalk(16);
}

// Opening the envelope: the photograph replaces it at once; its icon follows when the wax
// lump is gained at the end of the talk.
void Stg2_3::answerTaken(const std::string& n) {
    // Answer "3" is the one the plan sends to talk 13. Answer "4" leaves the list untouched, and
    // the envelope stays in the file.
    if (n != "3") return;
    std::erase(listStrItem, std::string("item21"));
    listStrItem.push_back("item22");
}

// ---- Talks and the card --------------------------------------------------------------------

// Row 3 of Nagi's reaction opens the locker of the view, where the view has one.
void Stg2_3::nextRow(int iTalk, int iRow) {
    // Talk 6 is the plan's reaction to a wrong entry and can run in any view, hence the test for a
    // locker. bLockerOpen is not changed here.
    if (iTalk != 6 || iRow != 3 || !viewChild("locker")) return;
    showInView("locker/lockerdoor", false);
    showInView("locker/lockerseifuku", true);
    showInView("locker/lockerPosta", true);
}

void Stg2_3::ctrlGetCard(const eng::Args& strTargetCardItem) {
    // Name and kind match the plan's card entry, and joined they give the picture's name,
    // card_mituru1. Hiding it here spares waiting for the next changeViewOpt.
    const bool found = strTargetCardItem[0] == "card_mituru" && strTargetCardItem[1] == "1";
    Ch23Stage::ctrlGetCard(strTargetCardItem);
    if (found) showInView("2/card_mituru1", false);
}

// ---- The first night's locks ---------------------------------------------------------------

// Nothing of this night opens: a right setting only turns the wheels or knobs back to 0.
void Stg2_3::setDaiyaruNum(const eng::Args& strArrArgs) {
    if (buildinglocks::turnDial(*this, strArrArgs[0])) InitDaiyaruCounter();
}

void Stg2_3::setRadioBtn(const eng::Args& strArrArgs) {
    if (buildinglocks::turnRadio(*this, strArrArgs[0])) InitRotate();
}

void Stg2_3::setDaiyaru2Num(const eng::Args& strArrArgs) {
    // The padlock resets through the same InitDaiyaruCounter as the dial, so a change to that
    // reset affects both locks; only the radio has its own.
    if (buildinglocks::turnPadlock(*this, strArrArgs[0])) InitDaiyaruCounter();
}
