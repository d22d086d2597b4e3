// Views and backgrounds: the view table (template "Bg/Bg" + two-digit number, place label,
// shown flag), the rebuild through the Base/Opte hook pairs, two-part views, the now-place
// panel, event stills, named backgrounds and the three layers.
#include <array>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace {

using Hook = void (StgBase::*)();

// One row ties a view's number to its two build steps; setObjBg runs base first, then opte. The
// number is a key and not a position, since the numbers jump from 23 to 30, 50, 70 and 90.
struct View {
    int no;
    Hook base;
    Hook opte;
};

// Pasting one number into both hook names keeps a row consistent: STAGE_VIEW(9) gives 9,
// setObjBaseBg9 and setObjOpteBg9. Write the number without a leading zero, as it becomes part of
// the names.
#define STAGE_VIEW(n) View{n, &StgBase::setObjBaseBg##n, &StgBase::setObjOpteBg##n}
// Every view of the table, in hook-slot order.
const std::array<View, 43> kViews = {
    STAGE_VIEW(1),  STAGE_VIEW(2),  STAGE_VIEW(3),  STAGE_VIEW(4),  STAGE_VIEW(5),  STAGE_VIEW(6),
    STAGE_VIEW(7),  STAGE_VIEW(8),  STAGE_VIEW(9),  STAGE_VIEW(10), STAGE_VIEW(11), STAGE_VIEW(12),
    STAGE_VIEW(13), STAGE_VIEW(14), STAGE_VIEW(15), STAGE_VIEW(16), STAGE_VIEW(17), STAGE_VIEW(18),
    STAGE_VIEW(19), STAGE_VIEW(20), STAGE_VIEW(21), STAGE_VIEW(22), STAGE_VIEW(23), STAGE_VIEW(30),
    STAGE_VIEW(50), STAGE_VIEW(51), STAGE_VIEW(52), STAGE_VIEW(70), STAGE_VIEW(71), STAGE_VIEW(72),
    STAGE_VIEW(73), STAGE_VIEW(74), STAGE_VIEW(75), STAGE_VIEW(76), STAGE_VIEW(77), STAGE_VIEW(78),
    STAGE_VIEW(79), STAGE_VIEW(80), STAGE_VIEW(81), STAGE_VIEW(82), STAGE_VIEW(83), STAGE_VIEW(90),
    STAGE_VIEW(91)};
#undef STAGE_VIEW

const View* viewOf(int no) {
    for (const auto& v : kViews)
        if (v.no == no) return &v;
    // For an unlisted number setObjBg runs no hooks, so goBg stays empty after the old view is
    // destroyed.
    return nullptr;
}

// Both markers are negative so that they can't be mistaken for a line, which counts from 0.
constexpr int kKeepLabel = -1;   // the label stays as it was
constexpr int kEmptyLabel = -2;  // the label is emptied

// Line of "CSV/placename" that view `no` writes on the place label.
int placeLineOf(int no) {
    if (no >= 1 && no <= 19) return no - 1;
    if (no >= 20 && no <= 23) return no + 1;
    if (no == 30) return 19;
    if (no >= 50 && no <= 52) return kEmptyLabel;
    if (no >= 70 && no <= 81) return no - 45;
    if (no == 82) return 10;  // the same label as view 11
    return kKeepLabel;        // 83, 90, 91
}

// The shown flag of views 1 to 23 and 30; null for the others.
bool* firstShowFlagOf(StgBase& s, int no) {
    // The order matters: view n is looked up at position n - 1, so a flag out of place would mark
    // another view as shown.
    static constexpr std::array<bool StgBase::*, 23> kFlags = {
        &StgBase::bFirstShowPlaceBg01, &StgBase::bFirstShowPlaceBg02, &StgBase::bFirstShowPlaceBg03,
        &StgBase::bFirstShowPlaceBg04, &StgBase::bFirstShowPlaceBg05, &StgBase::bFirstShowPlaceBg06,
        &StgBase::bFirstShowPlaceBg07, &StgBase::bFirstShowPlaceBg08, &StgBase::bFirstShowPlaceBg09,
        &StgBase::bFirstShowPlaceBg10, &StgBase::bFirstShowPlaceBg11, &StgBase::bFirstShowPlaceBg12,
        &StgBase::bFirstShowPlaceBg13, &StgBase::bFirstShowPlaceBg14, &StgBase::bFirstShowPlaceBg15,
        &StgBase::bFirstShowPlaceBg16, &StgBase::bFirstShowPlaceBg17, &StgBase::bFirstShowPlaceBg18,
        &StgBase::bFirstShowPlaceBg19, &StgBase::bFirstShowPlaceBg20, &StgBase::bFirstShowPlaceBg21,
        &StgBase::bFirstShowPlaceBg22, &StgBase::bFirstShowPlaceBg23};
    if (no >= 1 && no <= 23) return &(s.*kFlags[static_cast<std::size_t>(no - 1)]);
    if (no == 30) return &s.bFirstShowPlaceBg30;
    return nullptr;
}

std::string viewTemplate(int no) {
    char buf[16];
    // View 3 gives "Bg/Bg03"; the zero padding has to match the template names.
    std::snprintf(buf, sizeof buf, "Bg/Bg%02d", no);
    return buf;
}

void show(const eng::ObjRef& obj, bool on) {
    if (obj) obj->setActive(on);
}

// The holder is overwritten without destroying what it held, so callers clear it first or check
// that it is empty.
eng::ObjRef layerInto(const std::string& path, eng::ObjRef layer, eng::ObjRef& holder) {
    holder = MyMethod::setInstantiate(path);
    MyMethod::setParrent(holder, layer);
    return holder;
}

}  // namespace

void StgBase::setObjBaseBgOf(int iBgNo) {
    GameManager* gm = GC_GameManager.get();
    setBottomObj(viewTemplate(iBgNo), goBg);
    hideTakenPickUps(goBg);
    const int line = placeLineOf(iBgNo);
    // The background is already built here, so a missing manager or label costs only the place
    // name.
    if (line == kKeepLabel || !gm || !gm->UilPlaceNameRabel) return;
    gm->UilPlaceNameRabel->text = line == kEmptyLabel ? std::string() : strPlaceTmpLoadText[line];
}

// Rebuilds the view in iNowBg from scratch, even when it is the one already up. Callers set iNowBg
// first.
void StgBase::setObjBg() {
    MyMethod::setDestroyObj(goBg);
    goBg.reset();
    // The local copy keeps the later steps on the view being built, even if a hook changes iNowBg.
    const int no = iNowBg;
    if (const View* v = viewOf(no)) {
        (this->*(v->base))();
        (this->*(v->opte))();
    }
    // After the hook, so the hook still sees the values from before this build.
    if (no == 3) strRoomName = "tetu";
    if (no == 5) strRoomName = "naoya";
    // Views from 50 up have no flag, hence the null test.
    if (bool* shown = firstShowFlagOf(*this, no)) *shown = true;
    if (no == 9) bRightGorrelTap = bLeftGorrelTap = bEreveter = false;
}

// Swaps the two parts of the current view and keeps strRoomName in step. In view 3 the name starts
// as "tetu", becomes "nagi" when part 2 shows, and returns to "tetu" on the next call.
void StgBase::changeView() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("button");
    eng::ObjRef one = goBg ? goBg->findChild("1") : eng::ObjRef{};
    eng::ObjRef two = goBg ? goBg->findChild("2") : eng::ObjRef{};
    if (one && one->activeSelf()) {
        show(one, false);
        show(two, true);
        chkNowRoomName();
    } else {
        // Also reached when the view has no child "1"; the name is then still set back to that of
        // the first part.
        show(one, true);
        show(two, false);
        chkNowRoomNameSecond();
    }
    changeViewOpt();
}

// Names outside the two pairs pass unchanged, so a repeated call does nothing more.
void StgBase::chkNowRoomName() {
    if (strRoomName == "tetu")
        strRoomName = "nagi";
    else if (strRoomName == "naoya")
        strRoomName = "mituru";
}

void StgBase::chkNowRoomNameSecond() {
    if (strRoomName == "nagi")
        strRoomName = "tetu";
    else if (strRoomName == "mituru")
        strRoomName = "naoya";
}

// Relies on the map flags from setMapStatus, so that has to run first. View 16 shows the panel
// only with bMap2 set; view 14 and those above 17 hide it on either map.
void StgBase::chkNowPlace() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    const bool second = iNowBg >= 15 && iNowBg <= 17 && bMap2;
    const bool first = iNowBg >= 1 && iNowBg <= 13 && bMap1;
    show(gm->goNowPlacePanel, second || first);
}

void StgBase::setMapStatus() {
    GameManager* gm = GC_GameManager.get();
    eng::ObjRef map1 = gm && gm->goMoveMenu ? gm->goMoveMenu->findChild("Map1") : eng::ObjRef{};
    bMap1 = map1 && map1->activeSelf();
    // The second map is simply "not the first", so it also counts as chosen when the menu or its
    // "Map1" child is absent.
    bMap2 = !bMap1;
}

// Talk rows call this with their still column: a repeated name keeps the still on screen, and an
// empty one removes it.
void StgBase::setStill(const std::string& strStillName) {
    if (strStillName.empty()) {
        resetStill();
        return;
    }
    if (strStillName != strStillNameTmp) resetStill();
    // The holder is tested as well as the name, because resetStill leaves the name remembered; the
    // same still asked for after a reset must be built again.
    if (!goStill) {
        setMiddleObj("Still/" + strStillName, goStill);
        if (GameManager* gm = GC_GameManager.get()) show(gm->goOverRay, true);
    }
    strStillNameTmp = strStillName;
}

void StgBase::resetStill() {
    MyMethod::setDestroyObj(goStill);
    goStill.reset();
    GameManager* gm = GC_GameManager.get();
    // An open background zoom uses the same overlay, so it stays up until the zoom closes.
    if (gm && !gm->bZmBgSelect) show(gm->goOverRay, false);
}

void StgBase::setBg(const std::string& strBgName) {
    if (strBgName.empty()) {
        resetBg();
        return;
    }
    if (strBgName != strBgNameTmp) resetBg();
    // Taken pick-ups are hidden only on a fresh build; a background that is kept was handled when
    // it was placed.
    if (!goBg) hideTakenPickUps(setBottomObj("Bg/" + strBgName, goBg));
    strBgNameTmp = strBgName;
}

void StgBase::resetBg() {
    MyMethod::setDestroyObj(goBg);
    goBg.reset();
}

eng::ObjRef StgBase::setBottomObj(const std::string& strPath, eng::ObjRef& goHolder) {
    GameManager* gm = GC_GameManager.get();
    return layerInto(strPath, gm ? gm->goBottomObj : eng::ObjRef{}, goHolder);
}

// The new object stays in goTmp after the return, until something else is placed through that
// holder.
eng::ObjRef StgBase::setBottomObj(const std::string& strPath) { return setBottomObj(strPath, goTmp); }

eng::ObjRef StgBase::setMiddleObj(const std::string& strPath, eng::ObjRef& goHolder) {
    GameManager* gm = GC_GameManager.get();
    return layerInto(strPath, gm ? gm->goMiddleObj : eng::ObjRef{}, goHolder);
}

void StgBase::setMiddleObj(const std::string& strPath) {
    setMiddleObj(strPath, goTmp);
    tmpNull();
}

// Returns nothing, unlike the bottom and middle versions that take a holder; the caller reaches
// the object through goHolder.
void StgBase::setTopObj(const std::string& strPath, eng::ObjRef& goHolder) {
    GameManager* gm = GC_GameManager.get();
    layerInto(strPath, gm ? gm->goTopObj : eng::ObjRef{}, goHolder);
    tmpNull();
}
