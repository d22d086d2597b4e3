// The first building. Its plan and hotspot table first; then the building's rules in the
// order a player meets them: the start, the views, the hotspots, the items, the talk ends and
// Mituru's card. The locks are in FirstBuildingLocks.cpp.
#include "chapters/chapter2/FirstBuilding.h"

#include <algorithm>
#include <utility>

#include "chapters/common/Ch23Table.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/SceneOps.h"

using sceneops::playSound;
using sceneops::show;

namespace {

using namespace ch23;

Spot quiet(const char* name, int talk) { return {name, talk, ""}; }
Spot pressed(const char* name, int talk) { return {name, talk, "button"}; }

// The spots listed here have a fixed talk; those whose result depends on state are in
// setBgCollider's rule table, which is tried first. The card's index 3 is the gallery place that
// cardInDrawer and closeLeftDrawer read, and its talk 43 is the one whose end destroys the card
// object in talkEnd.
const PlanTable kFirstBuildingPlans = {
    {"Stg2_1",
     {.iView = 6,
      .strMusic = "tansaku2",
      .first = FirstAction::StandThenFooter,
      .bGuardedBody = true,
      .bSearch = true,
      .bMove = true,
      .bHint = true,
      .exits = {{.talk = 24, .route = Route::Result, .stage = 2}},
      // Every topic is ticked from the start, so hearing them all leads nowhere.
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{36, 5}, {37, 6}, {38, 7}, {39, 8}},
                .wrong = {{.entry = "", .talk = 42}}},
      .card = {.name = "card_mituru", .kind = "2", .index = 3, .flag = &StgBase::bCardItem1, .talk = 43},
      .spots = {quiet("sinbun", 1), quiet("kanrininHondana", 2), quiet("Zm_KeyBox", 3), quiet("lockerPosta", 10),
                pressed("lefttobira", 32), pressed("counter", 34), pressed("syokudouTukue", 33),
                pressed("tukue_tetu", 28), pressed("bed_tetu", 27), pressed("tokei_tetu", 29),
                pressed("tukue_nagi", 31), pressed("bed_nagi", 30), pressed("hidaridoor", 35),
                pressed("migidoor", 35)}}},
};

// The drawers and the cabinet of the caretaker's room: the closed part tapped opens it.
constexpr const char* kLeftDrawer = "kanrinin_tanahidari/kanrinin_hidari";
// This path continues kLeftDrawer's, as kTornMemo continues kRightDrawer's and kTownGuide
// continues kCabinet's. Renaming a drawer or the cabinet in the view means changing both paths of
// the pair.
constexpr const char* kMituruCard = "kanrinin_tanahidari/kanrinin_hidari/card_mituru2";
constexpr const char* kRightDrawer = "kanrinin_tanamigi/kanrinin_migi";
constexpr const char* kTornMemo = "kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari";
constexpr const char* kCabinet = "hikido/hikidoImg";
constexpr const char* kTownGuide = "hikido/hikidoImg/bg_kanrinin_asakusasyunpo";
// The pen lies in half "1" of view 3, one of the two halves that dressNight tints.
constexpr const char* kPen = "1/bg_room_pen";

// The talk after the zoom of a gained item closes.
constexpr std::pair<const char*, int> kGainTalks[] = {{"item11", 5},  {"item12", 15}, {"item13", 8}, {"item14", 12},
                                                      {"item15", 13}, {"item16", 40}, {"item67", 22}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg2_1)

void Stg2_1::describe(eng::ClassBuilder<Stg2_1>& b) {
    b.field("bLockerOpen", &Stg2_1::bLockerOpen);
    b.field("bSyunpouHiraku", &Stg2_1::bSyunpouHiraku);
    b.method("setItemBunkai", &Stg2_1::setItemBunkai);
    b.method("setDaiyaruNum", &Stg2_1::setDaiyaruNum);
    b.method("setRadioBtn", &Stg2_1::setRadioBtn);
    b.method("setDaiyaru2Num", &Stg2_1::setDaiyaru2Num);
    b.method("setRedioTrueAfter", &Stg2_1::setRedioTrueAfter);
    b.routine("scDaiyaruLockOpen", &Stg2_1::scDaiyaruLockOpen);
    b.routine("scRadioLockOpen", &Stg2_1::scRadioLockOpen);
    b.routine("scDaiyaru2LockOpen", &Stg2_1::scDaiyaru2LockOpen);
}

STAGE_ROW(Stg2_1, plan, kFirstBuildingPlans)

// ---- Start ---------------------------------------------------------------------------------

void Stg2_1::afterView() {
    // One mark for each of the plan's four topics; a topic added there needs its mark here.
    strNagiTalkStatus = "1111";
    setMovePossible();
}

// View 5 is reached by no move button.
void Stg2_1::setMovePossible() {
    dicStrMovePossiblePlace.Add(2, "tika2_syokudou");
    dicStrMovePossiblePlace.Add(3, "tika3_330");
    dicStrMovePossiblePlace.Add(4, "tika3_rouka");
    dicStrMovePossiblePlace.Add(6, "tika4_kanrininsitu");
}

// ---- Views ---------------------------------------------------------------------------------

bool Stg2_1::shownInView(const std::string& path) const {
    // Reads the object's own switch and not whether its parents are shown, so a child can count as
    // shown inside a closed drawer. A missing child counts as not shown.
    eng::ObjRef o = viewChild(path);
    return o && o->activeSelf();
}

void Stg2_1::showInView(const std::string& path, bool on) { show(viewChild(path), on); }

// Sets a view up from the stage's flags: objects not yet taken are shown, and the first visit to
// view 2, 3 or 4 starts its talk, 19, 14 or 16.
void Stg2_1::dressViewOwn(int iView) {
    switch (iView) {
    case 2:
        showInView("bg_syokudou_abura", true);
        if (!bFirstShowPlaceBg02) startRoutine("scMoveTalk", 19);
        break;
    case 3:
        if (!bItem12Get) showInView(kPen, true);
        if (!bFirstShowPlaceBg03) startRoutine("scMoveTalk", 14);
        break;
    case 4:
        if (!bFirstShowPlaceBg04) startRoutine("scMoveTalk", 16);
        break;
    case 6:
        // The opened locker and the unlocked cabinet are put back from their flags, since both can
        // have been opened before this view is dressed again.
        if (bLockerOpen) showLockerOpen();
        if (bDaiyaruLockOpen) {
            showInView("hikido", true);
            showInView("3ketaLock", false);
        }
        setCharaAllProcess("02", "");
        break;
    default:
        break;
    }
    // Must come after the switch: dressNight tints the oil only if it is already shown, and the
    // switch is what shows it.
    dressNight(iView);
}

// Views 2 to 5 are dark: the view or its two halves tinted, then the objects named.
void Stg2_1::dressNight(int iView) {
    auto tint = [&](const char* path) { MyMethod::changeNightObj(viewChild(path)); };
    auto tintTagged = [](const char* tag) {
        for (eng::ObjRef& o : eng::world().findAllWithTag(tag, false)) MyMethod::changeNightObj(o);
    };
    // Views 2 and 4 are tinted as a whole. Views 3 and 5 consist of two halves, "1" and "2", which
    // are tinted one by one further down; view 6 passes through unchanged.
    if (iView == 2 || iView == 4) MyMethod::changeNight(true, goBg);
    if (iView == 2 && shownInView("bg_syokudou_abura")) tint("bg_syokudou_abura");
    if (iView != 3 && iView != 5) return;
    MyMethod::changeNight(true, viewChild("1"));
    MyMethod::changeNight(true, viewChild("2"));
    if (iView == 3) {
        // The light effect is switched off in the dark version of view 3.
        showInView("2/LightEffect", false);
        tint("2/tikyuugi");
        tintTagged("BgItem");
    } else {
        for (const char* path : {"1/naoya_futon", "1/mekuru_cut", "2/bg_room_mituru", "2/mituru_futon",
                                 "2/mituru_futon/hasami", "2/card_mituru1", "2/match"})
            tint(path);
    }
    // The tag search covers the world and not just this view, so tagged objects outside it are
    // tinted too.
    tintTagged("Item");
}

// Repeats the pen rule of dressViewOwn for a change of view. If the condition for the pen being
// there changes, both places must follow.
void Stg2_1::changeViewOpt() {
    if (iNowBg == 3 && !bItem12Get) showInView(kPen, true);
}

// ---- Hotspots ------------------------------------------------------------------------------

void Stg2_1::setBgCollider(const eng::Args& strArrAgs) {
    // Taps count only while the search menu is open. They are then tried in three steps: the rules
    // below, the two drawer zooms, and last the skeleton with the plan's spots. "locker" stops at
    // its rule, while "sinbun" goes through to the plan and opens talk 1.
    if (!bSearchMenuOpen) return;
    static const std::pair<const char*, Rule> kRules[] = {
        {"locker", &Stg2_1::tapLocker},
        {"lockerseifuku", &Stg2_1::tapUniform},
        {"kanrinin_tanahidari", &Stg2_1::openLeftDrawer},
        {"kanrinin_hidari", &Stg2_1::closeLeftDrawer},
        {"kanrinin_tanamigi", &Stg2_1::openRightDrawer},
        {"kanrinin_migi", &Stg2_1::closeRightDrawer},
        {"hikido", &Stg2_1::openCabinet},
        {"hikidoImg", &Stg2_1::closeCabinet},
        {"memo", &Stg2_1::tapMemo},
        {"bg_syokudou_abura", &Stg2_1::tapOil},
        {"KeyBox", &Stg2_1::openKeyBox},
        {"kagi", &Stg2_1::openPadlock},
        {"3ketaLock", &Stg2_1::openDialZoom},
        {"radio", &Stg2_1::openRadioZoom},
        {"Zm_hikidasi_open", &Stg2_1::showZoomDrawer},
    };
    const std::string& name = strArrAgs[0];
    // The first matching rule ends the search, so a name listed here never reaches the plan, even
    // if it had a row there.
    for (const auto& [spot, rule] : kRules)
        if (name == spot) return (this->*rule)();
    if (name == "Zm_hikidasiA" || name == "Zm_hikidasiB") {
        playSound("zoom");
        setBgZm(name);
        return;
    }
    Ch23Stage::setBgCollider(strArrAgs);
}

// With the key selected the locker is only marked open here. The door itself changes at row 3 of
// talk 6, in nextRow, or at that talk's end if it is still closed.
void Stg2_1::tapLocker() {
    if (strSelectItemName == "item67") {
        openTalk(6);
        bLockerOpen = true;
        return;
    }
    playSound("button");
    openTalk(4);
}

// Talk 7 gives item13 when it ends, so once the item is owned talk 9 takes its place.
void Stg2_1::tapUniform() { openTalk(bItem13Get ? 9 : 7); }

// An open drawer tapped on its closed front again changes nothing, not even a sound.
void Stg2_1::openLeftDrawer() {
    if (shownInView(kLeftDrawer)) return;
    playSound("katan");
    showInView(kLeftDrawer, true);
    // The card has its own switch below the drawer, so opening the drawer does not by itself bring
    // it out.
    if (cardInDrawer()) showInView(kMituruCard, true);
}

void Stg2_1::closeLeftDrawer() {
    playSound("katan");
    showInView(kLeftDrawer, false);
    // At "2" the card's own switch is turned off too; left on, it would reappear with the drawer,
    // since openLeftDrawer does not hide it.
    if (PPManager* pp = PPManager::instance(); pp && pp->chkStrFlg("sGalleryCard", 3) == "2")
        showInView(kMituruCard, false);
}

void Stg2_1::openRightDrawer() {
    if (shownInView(kRightDrawer)) return;
    playSound("katan");
    showInView(kRightDrawer, true);
    // The memo follows the drawer until item11 is gained; after that neither opening nor closing
    // touches it.
    if (!bItem11Get) showInView(kTornMemo, true);
}

void Stg2_1::closeRightDrawer() {
    playSound("katan");
    showInView(kRightDrawer, false);
    if (!bItem11Get) showInView(kTornMemo, false);
}

// Reached once the dial lock is open, as "hikido" is shown in place of "3ketaLock" from then on.
// Unlike the drawers it has no test for being open already, so the sound plays on each call.
void Stg2_1::openCabinet() {
    playSound("katan");
    showInView(kCabinet, true);
    if (!bItem14Get) showInView(kTownGuide, true);
}

void Stg2_1::closeCabinet() {
    playSound("katan");
    showInView(kCabinet, false);
}

// Mituru's second card is offered while the first is owned and the true ending was seen
// (character 30 of chapter 5's completion; a shorter string reads "0").
bool Stg2_1::cardInDrawer() const {
    PPManager* pp = PPManager::instance();
    return pp && pp->chkStrFlg("sGalleryCard", 3) == "1" && pp->chkStrFlg("sStage5_Comp", 30) == "1";
}

// With the pen selected talk 21 follows, whose end trades the pen for the locker key; otherwise
// talk 20.
void Stg2_1::tapOil() { openTalk(strSelectItemName == "item12" ? 21 : 20); }

// This drawer is part of the open zoom, so it is looked up in goZmBg and not in the view as the
// caretaker's drawers are.
void Stg2_1::showZoomDrawer() {
    playSound("katan");
    show(childwidgets::child(goZmBg, "Zm_hikidasi"), true);
}

// ---- Items ---------------------------------------------------------------------------------

// The memo lies in the opened town guide: the zoom closes and the memo is gained.
void Stg2_1::tapMemo() {
    // The guide's zoom is closed before the gain, so that the close acts on the guide and not on
    // the zoom of the memo just gained.
    bSyunpouHiraku = false;
    destroyZmItem();
    ctrlGetItem(eng::Args{"item15"});
}

// Turns the town guide over between closed and open. From closed, a call sets the "2" picture,
// shows the memo and sets the flag; the next call undoes all three. Once item15 is owned the memo
// is left alone and just the picture changes. Without a selection, or for another item, nothing
// happens.
void Stg2_1::setItemBunkai(const eng::Args& strArrArgs) {
    if (strSelectItemName.empty() || strArrArgs[0] != "item14") return;
    playSound("pera");
    eng::ObjRef zoom = zmItemObject();
    const bool open = bSyunpouHiraku;
    childwidgets::setSprite(zoom, "item", open ? "item_asakusasyunpo" : "item_asakusasyunpo2");
    if (!bItem15Get) show(childwidgets::child(zoom, "memo"), !open);
    bSyunpouHiraku = !open;
}

// The torn memo and the memo of the town guide, in either order, make the whole note.
void Stg2_1::setItemGousei(const eng::Args& strArrArgs) {
    const std::string selected = strSelectItemName;
    const std::string& zoomed = strArrArgs[0];
    // With nothing selected there is no pair to test. Item11 used on item15, or the reverse, gives
    // item16; an item used on itself or on a third one changes nothing.
    if (selected.empty()) return;
    const bool pair = (selected == "item11" && zoomed == "item15") || (selected == "item15" && zoomed == "item11");
    if (pair) combineItems("item11", "item15", "item16");
}

// The flag must match a freshly opened guide, which starts closed. Left at true, the first tap on
// the next zoom would set the closed picture again and hide the memo.
void Stg2_1::destroyZmItemOpt() { bSyunpouHiraku = false; }

// Looks up the talk for the item whose zoom has closed: item15 leads to 13, item67 to 22. An item
// without a row opens no talk, but the zoom's close is rewired in either case.
void Stg2_1::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    for (const auto& [item, talk] : kGainTalks)
        if (strArrArgs[0] == item) openTalk(talk);
    rewireZoomClose();
}

// The pen is used up on the oil: the locker key takes its place.
void Stg2_1::useUpItem12() {
    // The icon, the list entry and the selection all go before setItemBox runs, so the box is set
    // up without the pen. bItem12Get is left as it is; the views test it, and clearing it would
    // put the pen back in the room.
    MyMethod::setDestroyObj(eng::world().findByName("item12icon(Clone)", true));
    std::erase(listStrItem, std::string("item12"));
    strSelectItemName.clear();
    setItemBox();
}

// ---- Talk ends -----------------------------------------------------------------------------

void Stg2_1::showLockerOpen() {
    // Sets fixed states and toggles nothing, so it can be called again on an open locker. That
    // matters because a rebuilt view, row 3 of talk 6 and the end of that talk can each call it.
    showInView("locker/lockerdoor", false);
    showInView("locker/lockerseifuku", true);
    showInView("locker/lockerPosta", true);
}

void Stg2_1::nextRow(int iTalk, int iRow) {
    // The door opens in the middle of the talk, at row 3, and talkEnd covers the case where this
    // row did not do it.
    if (iTalk == 6 && iRow == 3) showLockerOpen();
}

bool Stg2_1::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    switch (iTalk) {
    case 6:
        // A door still shown means the change at row 3 did not take place, so it is made up for
        // here.
        if (shownInView("locker/lockerdoor")) showLockerOpen();
        break;
    case 7:
        ctrlGetItem(eng::Args{"item13"});
        setItemBox();
        break;
    case 21:
        // The key is gained before the pen is removed. No setItemBox call is needed here as in
        // talk 7, because useUpItem12 ends with one, after both changes.
        ctrlGetItem(eng::Args{"item67"});
        useUpItem12();
        break;
    case 43:
        // Destroyed before the reference is cleared, since the reset would lose the way to the
        // object.
        MyMethod::setDestroyObj(goCardItem);
        goCardItem.reset();
        break;
    default:
        break;
    }
    return true;
}

// ---- Mituru's card -------------------------------------------------------------------------

void Stg2_1::ctrlGetCard(const eng::Args& strTargetCardItem) {
    // The card lying in the drawer is hidden before the skeleton carries out the gain, so it is
    // not seen in both places. Two entries are expected, name and kind; other cards go straight to
    // the skeleton.
    if (strTargetCardItem[0] == "card_mituru" && strTargetCardItem[1] == "2") showInView(kMituruCard, false);
    Ch23Stage::ctrlGetCard(strTargetCardItem);
}
