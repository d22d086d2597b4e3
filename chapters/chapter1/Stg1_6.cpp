// The painting room. Its plan and hotspot table first; then the room's rules in the order a
// player meets them: Naoya, the hotspots, the items, the dust, the dial.
#include "chapters/chapter1/Stg1_6.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;

namespace {

// Talk 17 is opened by the last step of scDaiyaruLockOpen, which ties leaving the room to solving
// the dial.
const Ch1Plan kRoomPlan{.iStage = 6, .iView = 19, .strMusic = "suiri1", .exitTalks = {17}, .bSearch = true,
                        .bGuardedBody = true};

// Hotspots that only play a sound and open a talk, or open a zoom.
const std::vector<Hotspot> kPlainSpots = {
    {"Zm_kaiga", "button", 16}, {"syasintate", "", 12}, {"Zm_kagami", "", 13}, {"kagi", "zoom", 0, "zoom:Zm_kagi"},
};
// Hotspots with rules of their own.
using Rule = void (Stg1_6::*)();

// The 4 is the gallery entry that setSaveData asks about, and 18 is the talk whose end removes the
// card object in onTalkEnd. Change them together.
constexpr CardGain kNaoyaCard{"card_naoya", "1", 4, "1/card_naoya1", 18, ""};
// A zoom opened as "Zm_kaiga" carries this name once it is in the scene, so paintingZoomOpen must
// compare with the suffix included.
constexpr const char* kPaintingZoom = "Zm_kaiga(Clone)";
// Only the front part of the picture name; setWheelPicture appends the digit.
constexpr const char* kWheelPicture = "bg_ookawa1_zmkaigalock";
// The dial's code, wheel 1 to 4.
constexpr std::array<int, 4> kCode = {1, 9, 2, 1};

// Combining: the selected and the zoomed item, in either order, and what they give.
struct Pair {
    const char* a;
    const char* b;
    const char* result;
};
// Each result has its own branch in destroyZmItemTalkOpt: item4 leads to talk 7, item7 to talk 19.
// A new pair needs a branch there if it is to have a talk.
constexpr Pair kPairs[] = {{"item2", "item3", "item4"}, {"item5", "item6", "item7"}};

// Accepts null, so a missing child or tween just means no animation and the calling routine
// carries on.
void enableTween(eng::Tween* tween) {
    if (tween) tween->setEnabled(true);
}

}  // namespace

ENG_DEFINE_COMPONENT(Stg1_6)

void Stg1_6::describe(eng::ClassBuilder<Stg1_6>& b) {
    b.field("bWashHokori", &Stg1_6::bWashHokori);
    b.method("setStartBg", &Stg1_6::setStartBg);
    b.method("setDaiyaruNum", &Stg1_6::setDaiyaruNum);
    b.routine("scWashhokori", &Stg1_6::scWashhokori);
    b.routine("scDaiyaruLockOpen", &Stg1_6::scDaiyaruLockOpen);
    b.routine("scNihontouGet", &Stg1_6::scNihontouGet);
}

Stg1_6::Stg1_6() : Chapter1Stage(kRoomPlan) {}

// ---- Start-up and the view ---------------------------------------------------------------

void Stg1_6::setSaveData() {
    // Reached through the beforeView hook. Once the flag is up, both dressView and changeViewOpt
    // leave the card out of the room.
    if (!chkGallaryHaveStatus(4, "0")) bCardItem1 = true;
}

void Stg1_6::afterGray() {
    setButtonColorDefult();
    setHintBtn();
}

void Stg1_6::showHelpFour() {
    playSound("pera");
    setMiddleObj("Common/help4", goHelp);
}

void Stg1_6::dressView(int iView) {
    if (iView != 19) return;
    setCharaAllProcess("05", "");
    showChild("1/bg_ookawa1_memotyo", true);
    if (!bCardItem1) showChild("1/card_naoya1", true);
}

void Stg1_6::changeViewOpt() {
    if (iNowBg != 19) return;
    if (!bItem2Get) showChild("2/bg_ookawa2_memohidari", true);
    // Recomputed on each change within view 19, so the flag follows whether half "2" of the room
    // is the one on show.
    bCharaNoStand = childShown("2");
    // The wipe is remembered in the flag, not in the picture, so the dust has to be hidden again
    // whenever the view changes.
    if (bWashHokori) showChild("1/kaiga/hokori", false);
    if (!bCardItem1) showChild("1/card_naoya1", true);
}

// ---- Naoya -------------------------------------------------------------------------------

const TopicMenuPlan* Stg1_6::topicMenu() const {
    // Static because the caller receives a pointer: the plan must outlive this call.
    static const TopicMenuPlan kNaoya{"05", &StgBase::strNaoyaTalkStatus, 0, {1, 2}};
    return &kNaoya;
}

void Stg1_6::showItemTo(const std::string& strCharaNum) {
    playSound("pikon1");
    // setItemToChara reports whether the item had a proper reply. Just item1 shown to "05" does,
    // with talk 3; everything else falls through to the wrong-item talk.
    if (setItemToChara(strCharaNum)) return;
    setItemWrongTalk(strCharaNum);
}

bool Stg1_6::setItemToChara(const std::string& strCharaNum) {
    if (strCharaNum != "05" || strSelectItemName != "item1") return false;
    talk(3);
    return true;
}

void Stg1_6::setItemWrongTalk(const std::string& strCharaNum) {
    if (strCharaNum == "05") talk(4);
    bItemWrongTalking = true;
    strTalkingChara = strCharaNum;
}

// ---- Hotspots ----------------------------------------------------------------------------

void Stg1_6::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    // These rules are tried before kPlainSpots, so a name entered in both tables would never reach
    // its plain row.
    static const std::pair<const char*, Rule> kRules[] = {
        {"bg_ookawa2_memohidari", &Stg1_6::tapMemoLeft}, {"jyutan", &Stg1_6::tapCarpet},
        {"kaiga", &Stg1_6::openPaintingZoom},           {"hokori", &Stg1_6::tapDust},
        {"kussyon", &Stg1_6::tapCushion},               {"ookawa2_hidaritana", &Stg1_6::tapShelf},
        {"kagami", &Stg1_6::openMirrorZoom},            {"daiyaruOff", &Stg1_6::turnDialOff},
    };
    const std::string& name = strArrAgs[0];
    for (const auto& [spot, rule] : kRules)
        if (name == spot) return (this->*rule)();
    if (name == "bg_ookawa1_memomigi") {
        playSound("zoom");
        talk(bItem2Get || bItem3Get ? 6 : 5);
        return;
    }
    runHotspot(kPlainSpots, name);  // "bg_ookawa1_kaiga" is known and does nothing
}

// The memo half comes off the wall with the sword: once taken, the wall shows it no more.
void Stg1_6::tapMemoLeft() {
    // Without item1 selected the tap ends in talk 20 and nothing is gained.
    if (strSelectItemName != "item1") return talk(20);
    ctrlGetItem(eng::Args{"item2"});
    // The selection is dropped so that the next tap is not taken as another use of the sword.
    strSelectItemName.clear();
    showChild("2/bg_ookawa2_memohidari", !bItem2Get);
}

void Stg1_6::tapCarpet() {
    playSound("nuno");
    // The state is read from the scene, so no separate flag can drift from it. From flat, a tap
    // shows the fold and, unless item3 is already held, the memo under it; the next tap hides
    // both.
    const bool lifted = childShown("1/jyutan/bg_ookawa1_mekuri");
    showChild("1/jyutan/bg_ookawa1_mekuri", !lifted);
    showChild("1/jyutan/bg_ookawa1_memomigi", !lifted && !bItem3Get);
}

void Stg1_6::tapCushion() {
    playSound("nuno");
    const bool moved = childShown("2/kussyon/bg_ookawa2_cushion2");
    // Once item5 is held the enpitu picture is no longer touched, so moving the cushion cannot
    // bring it back. Before that it appears and disappears together with the moved cushion.
    if (!bItem5Get) showChild("2/kussyon/bg_ookawa2_enpitu", !moved);
    showChild("2/kussyon/bg_ookawa2_cushion1", moved);
    showChild("2/kussyon/bg_ookawa2_cushion2", !moved);
}

void Stg1_6::tapShelf() {
    // The item is not given here: talk 9 has to end first, and onTalkEnd then hands over item8.
    // After that the shelf no longer reacts.
    if (bItem8Get) return;
    playSound("button");
    talk(9);
    strSelectItemName.clear();
}

void Stg1_6::openPaintingZoom() {
    playSound("zoom");
    setBgZm("Zm_kaiga");
    // The zoom has a dust layer of its own, apart from the one in the room, so a wiped painting
    // needs this on each opening.
    if (bWashHokori) showZoomChild("Mask/hokori", false);
}

void Stg1_6::openMirrorZoom() {
    playSound("zoom");
    setBgZm("Zm_kagami");
    if (bWashHokori) showZoomChild("hokori", false);
}

bool Stg1_6::paintingZoomOpen() const { return goZmBg && goZmBg->name() == kPaintingZoom; }

// ---- The dust ----------------------------------------------------------------------------

void Stg1_6::tapDust() {
    if (strSelectItemName == "item8" && !bWashHokori) {
        playSound("get");
        destroyItemUse(strSelectItemName);
        startRoutine("scWashhokori");
    }
    // Also ends the tap that has just started the wipe, because scWashhokori raises the flag in
    // its first statement. This counts on startRoutine running the routine up to its first wait;
    // otherwise the tap would go on to talk 14.
    if (bWashHokori) return;
    playSound("button");
    resetBgZm(eng::Args{"SoundOff"});
    talk(14);
}

eng::Routine Stg1_6::scWashhokori() {
    // Raised before the wait, so that during the fade a second tap cannot start the wipe again.
    bWashHokori = true;
    setAllNotActive(true);
    enableTween(comp<eng::TweenAlpha>(childwidgets::child(goZmBg, "Mask/hokori")));
    // The room's dust is switched off at once while the zoom's copy in front of it fades.
    showChild("1/kaiga/hokori", false);
    co_await eng::seconds(1.0);
    // The talk releases the input blocker, whatever became of the zoom meanwhile.
    resetBgZm(eng::Args{"SoundOff"});
    talk(15);
}

// ---- Talk ends, items --------------------------------------------------------------------

bool Stg1_6::onTalkEnd(const std::string& strTalk) {
    // Talk 9 may end with the item already held; the test keeps item8 from being given twice.
    if (strTalk == "9" && !bItem8Get) ctrlGetItem(eng::Args{"item8"});
    if (strTalk == "18") {
        MyMethod::setDestroyObj(goCardItem);
        goCardItem.reset();
    }
    return false;
}

void Stg1_6::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item == "item2" || item == "item3") {
        // Example: with just item2 gained, talk 5 follows; when item3 joins it, both flags are set
        // and talk 6 follows instead. The order in which the two are found does not matter.
        if (bItem2Get && bItem3Get)
            talk(6);
        else if (bItem2Get || bItem3Get)
            talk(5);
    } else if (item == "item4") {
        talk(7);
    } else if (item == "item5") {
        // Lays the cushion back in its unmoved state, the one tapCushion starts from.
        showChild("2/kussyon/bg_ookawa2_cushion1", true);
        showChild("2/kussyon/bg_ookawa2_cushion2", false);
        talk(8);
    } else if (item == "item6") {
        talk(11);
    } else if (item == "item7") {
        talk(19);
    } else if (item == "item8") {
        talk(10);
    }
    rebindItemClose();
    if (paintingZoomOpen()) showZoomChild("Mask", true);
}

void Stg1_6::setItemGousei(const eng::Args& strArrArgs) {
    const std::string& zoomed = strArrArgs[0];
    // A copy, not a reference: resetBgZm runs before the comparison, and the name must survive
    // whatever happens to the selection.
    const std::string selected = strSelectItemName;
    if (selected.empty()) return;
    if (paintingZoomOpen()) resetBgZm(eng::Args{""});
    const Pair* pair = nullptr;
    // Example: item3 selected with item2 zoomed matches the first pair the other way round, and
    // combineItems still gets item2, item3, item4 in table order. Without a match nothing is
    // combined, though an open painting zoom has been closed by then.
    for (const Pair& p : kPairs)
        if ((selected == p.a && zoomed == p.b) || (selected == p.b && zoomed == p.a)) pair = &p;
    if (pair) combineItems(pair->a, pair->b, pair->result);
}

void Stg1_6::setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) {
    (void)strTargetName;
    (void)goTarget;
    // An item zoom over the painting hides the painting layer.
    if (paintingZoomOpen()) showZoomChild("Mask", false);
}

// Counterpart of setZmItemTextOpt: brings back the painting layer that was hidden while the item
// zoom was up.
void Stg1_6::destroyZmItemOpt() {
    if (paintingZoomOpen()) showZoomChild("Mask", true);
}

void Stg1_6::ctrlGetCard(const eng::Args& strTargetCardItem) { gainCard(strTargetCardItem, kNaoyaCard, bCardItem1); }

// ---- The dial ----------------------------------------------------------------------------

void Stg1_6::setWheelPicture(int iWheel, int iDigit) {
    // Example: wheel 3 at digit 9 puts "bg_ookawa1_zmkaigalock9" on the child "Daiyaru/3".
    childwidgets::setSprite(goZmBg, "Daiyaru/" + std::to_string(iWheel), kWheelPicture + std::to_string(iDigit));
}

void Stg1_6::setDaiyaruNum(const eng::Args& strArrArgs) {
    playSound("button");
    // Pointers to the members, so that the loop below can change the counter and flag of whichever
    // wheel was pressed.
    const std::array<std::pair<int*, bool*>, 4> wheels = {{{&iDaiyaruCounterOne, &bDaiyaruOne},
                                                          {&iDaiyaruCounterTwo, &bDaiyaruTwo},
                                                          {&iDaiyaruCounterThree, &bDaiyaruThree},
                                                          {&iDaiyaruCounterFour, &bDaiyaruFour}}};
    const std::string& w = strArrArgs[0];
    for (int k = 0; k < 4; ++k) {
        // Wheels are numbered from 1 in the argument and from 0 in the array. A press advances its
        // wheel by one and wraps from 9 to 0.
        if (w != std::to_string(k + 1)) continue;
        auto [digit, touched] = wheels[std::size_t(k)];
        *digit = (*digit + 1) % 10;
        setWheelPicture(k + 1, *digit);
        *touched = true;
    }
    // The code is checked after each press, with no confirming step, and each wheel must have been
    // pressed. With all wheels at 0, the code takes 1 + 9 + 2 + 1 = 13 presses, and the last of
    // them opens the lock.
    const bool allTouched = bDaiyaruOne && bDaiyaruTwo && bDaiyaruThree && bDaiyaruFour;
    const std::array<int, 4> digits = {iDaiyaruCounterOne, iDaiyaruCounterTwo, iDaiyaruCounterThree,
                                       iDaiyaruCounterFour};
    if (allTouched && digits == kCode) {
        startRoutine("scDaiyaruLockOpen");
        InitDaiyaruCounter();
    }
}

void Stg1_6::turnDialOff() {
    playSound("cancel");
    showZoomChild("Daiyaru", false);
    InitDaiyaruCounter();
    // The wheels show the digits the lock now counts from.
    for (int k = 1; k <= 4; ++k) setWheelPicture(k, 0);
}

eng::Routine Stg1_6::scDaiyaruLockOpen() {
    // Input stays blocked through the waits of 0.5, 1 and 4 seconds, so the player cannot close
    // the zoom or turn the wheels in the middle of the opening.
    setAllNotActive(true);
    playSound("keyopen");
    setEffect("f");
    co_await eng::seconds(0.5);
    // Whatever zoom is up is replaced by a fresh painting zoom, since the steps below work on its
    // Mask children. Being fresh, it also needs its dust hidden again if that was wiped.
    resetBgZm(eng::Args{"SoundOff"});
    setBgZm("Zm_kaiga");
    showChild("1/kaiga/bg_ookawa1_kaiga", true);
    if (bWashHokori) showZoomChild("Mask/hokori", false);
    co_await eng::seconds(1.0);
    // Looked up again after the wait: the zoom is the one opened above, if it still stands.
    playSound("gako");
    showZoomChild("Mask/kabeOpen", true);
    enableTween(comp<eng::TweenPosition>(childwidgets::child(goZmBg, "Mask/Zm_kaigaObj")));
    // Dust that is still there has to slide along with the painting, or it would hang in front of
    // the opened wall.
    if (!bWashHokori) enableTween(comp<eng::TweenPosition>(childwidgets::child(goZmBg, "Mask/hokori")));
    bDaiyaruLockOpen = true;
    co_await eng::seconds(4.0);
    resetBgZm(eng::Args{"SoundOff"});
    talk(17);
}
