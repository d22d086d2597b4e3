/*
 * Opens and removes the item zoom, words its combining line and answers queries over a separate
 * item record. setZmItem works through the game manager's objects and flags, then calls
 * showCombineGuide, which reads the zoom and name just stored. The record is a set of parallel
 * arrays: index k of strArrItemHave and iArrItemChoice describes one place, which callers know as
 * k + 1.
 */
#include "stage/ItemManager.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::show;

ENG_DEFINE_COMPONENT(ItemManager)

// Nothing of the item manager is reached by name: its members are called by the stage base,
// and names on this object must not shadow the stage's.
void ItemManager::describe(eng::ClassBuilder<ItemManager>& b) { (void)b; }

// The index is row * 5 + column, counted from 0, with columns 120 apart. Index 7 is row 1, column
// 2: (1.4, -300).
const std::array<eng::Vec3, ItemManager::kIconPositions> ItemManager::v3ArrIconPositions = {{
    {-238.6f, -184.5f, 0}, {-118.6f, -184.5f, 0}, {1.4f, -184.5f, 0}, {121.4f, -184.5f, 0}, {241.4f, -184.5f, 0},
    {-238.6f, -300, 0},    {-118.6f, -300, 0},    {1.4f, -300, 0},    {121.4f, -300, 0},    {241.4f, -300, 0},
    {-238.6f, -415, 0},    {-118.6f, -415, 0},    {1.4f, -415, 0},    {121.4f, -415, 0},    {241.4f, -415, 0},
}};

void ItemManager::awake() {
    GC_GameManager = eng::CompRef<GameManager>(getComponent<GameManager>());
    // The sizes are fixed here, so iItemMaxNum must be set before awake; a later change does not
    // resize the record. A missing game manager or a negative count gives an empty one.
    const int n = GC_GameManager ? std::max(0, GC_GameManager->iItemMaxNum) : 0;
    // An empty string marks a free place; getItemNo searches for it.
    strArrItemHave.assign(std::size_t(n), "");
    goArrItemIcon.assign(std::size_t(n), eng::ObjRef{});
    iArrItemChoice.assign(std::size_t(n), 0);
}

eng::ObjRef ItemManager::setZmItem(const std::string& strZmItemName) {
    GameManager* gm = GC_GameManager.get();
    if (!gm) {
        eng::Log::write("item zoom: no game manager; nothing opened");
        return {};
    }
    // Checked before anything is shown or stored, so a second tap cannot stack another zoom on the
    // first.
    if (gm->bZmItemSelect) return {};
    show(gm->goItemBack, true);
    show(gm->goOverRay, true);
    const bool bFullBodyShown = gm->goFullBody && gm->goFullBody->activeInHierarchy();
    // The overlay's depth is set only when a zoomed background or the standing character is on
    // screen; otherwise it keeps the depth it has.
    if (gm->bZmBgSelect || bFullBodyShown)
        if (auto* overlay = sceneops::comp<eng::Sprite>(gm->goOverRay)) overlay->depth = 89;
    strNowZmItemName = strZmItemName;
    gm->bZmItemSelect = true;
    const std::string path =
        gm->bFileMenuItem ? "ZmItem/ZmItem_" + strZmItemName : "ZmChara/ZmChara_" + strZmItemName;
    goZmItem = sceneops::placeUnder(path, gm->goMiddleObj);
    // Must follow the two assignments to strNowZmItemName and goZmItem, since both decide the
    // line. The empty name means that nothing is selected yet.
    showCombineGuide("");
    return goZmItem;
}

namespace {
// The item window's combining line: shown or not, and which of its three sayings.
enum class GuideLine { Pick, Tap, NoMatch };
// One of the three sayings is switched on and the other two off, even while the line itself is
// hidden.
void showGuideLine(const eng::ObjRef& guide, bool bShown, GuideLine line) {
    show(guide, bShown);
    show(guide->findChild("Pick"), line == GuideLine::Pick);
    show(guide->findChild("Tap"), line == GuideLine::Tap);
    show(guide->findChild("NoMatch"), line == GuideLine::NoMatch);
}
}  // namespace

eng::ObjRef ItemManager::combineGuide() const {
    GameManager* gm = GC_GameManager.get();
    return gm && gm->goItemBack ? gm->goItemBack->findChild("CombineGuide") : eng::ObjRef{};
}

void ItemManager::showCombineGuide(const std::string& strSelectItemName) {
    eng::ObjRef guide = combineGuide();
    if (!guide) return;
    eng::ObjRef combine = goZmItem ? goZmItem->findChild("gousei") : eng::ObjRef{};
    // Selecting the zoomed item itself does not count. With "item3" zoomed, "" and "item3" give
    // Pick, while "item5" gives Tap.
    const bool bOther = !strSelectItemName.empty() && strSelectItemName != strNowZmItemName;
    showGuideLine(guide, combine && combine->activeSelf(), bOther ? GuideLine::Tap : GuideLine::Pick);
}

void ItemManager::showCombineRefused() {
    // Shown without looking for the "gousei" control, because a refusal comes only after Combine
    // was tapped.
    if (eng::ObjRef guide = combineGuide()) showGuideLine(guide, true, GuideLine::NoMatch);
}

void ItemManager::execZmItemOut() {
    GameManager* gm = GC_GameManager.get();
    if (gm) {
        show(gm->goZmItemBg, false);
        gm->bZmItem = false;
    }
    strNowZmItemName.clear();
    // Goes by tag rather than by goZmItem, so every zoom found is destroyed, not just the last one
    // opened.
    for (eng::ObjRef& zoom : eng::world().findAllWithTag("ZmItem", true)) eng::world().destroy(zoom);
}

bool ItemManager::chkTargetItemGet(const std::string& strName) const {
    return std::find(strArrItemGet.begin(), strArrItemGet.end(), strName) != strArrItemGet.end();
}

bool ItemManager::chkTargetItemHave(const std::string& strName) const {
    return std::find(strArrItemHave.begin(), strArrItemHave.end(), strName) != strArrItemHave.end();
}

bool ItemManager::chkTargetItemUse(const std::string& strName) const {
    // An item that was never gained is not reported as used, although it is not held either.
    return chkTargetItemGet(strName) && !chkTargetItemHave(strName);
}

bool ItemManager::chkTargetItemChoice(const std::string& strName) const {
    // Both arrays are public and could differ in length, so the shorter one sets the limit.
    const std::size_t n = std::min(iArrItemChoice.size(), strArrItemHave.size());
    for (std::size_t k = 0; k < n; ++k)
        if (strArrItemHave[k] == strName) return iArrItemChoice[k] == 1;
    return false;
}

bool ItemManager::chkAllItemChoice() const {
    // True as soon as one place is chosen, not only when all are.
    return std::find(iArrItemChoice.begin(), iArrItemChoice.end(), 1) != iArrItemChoice.end();
}

int ItemManager::chkTargetItemNum(const std::string& strName) const {
    auto it = std::find(strArrItemHave.begin(), strArrItemHave.end(), strName);
    // An item at index 2 gives 3, which leaves 0 free to mean "not held".
    return it == strArrItemHave.end() ? 0 : int(it - strArrItemHave.begin()) + 1;
}

int ItemManager::getItemNo() const {
    // The first gap wins: with "a", "", "b" the result is 2, although later places may be free
    // too.
    auto it = std::find(strArrItemHave.begin(), strArrItemHave.end(), std::string());
    return it == strArrItemHave.end() ? 0 : int(it - strArrItemHave.begin()) + 1;
}

void ItemManager::setItemChoiceOnOff(const eng::Args& strArrArgs, bool bActive) {
    const std::string& place = strArrArgs[0];
    int k = 0;
    auto [end, ec] = std::from_chars(place.data(), place.data() + place.size(), k);
    // The whole text must be a number within the record. "3" changes index 2, while "", "3x" and
    // "0" are refused.
    if (ec != std::errc() || end != place.data() + place.size() || k < 1 ||
        std::size_t(k) > iArrItemChoice.size()) {
        eng::Log::write("item choice: place \"" + place + "\" is outside the record; nothing changed");
        return;
    }
    iArrItemChoice[std::size_t(k - 1)] = bActive ? 1 : 0;
    showChoiceFrame(std::size_t(k - 1), bActive);
}

void ItemManager::setOtherItemChoiceoff(const std::string& strName) {
    const std::size_t n = std::min(iArrItemChoice.size(), strArrItemHave.size());
    for (std::size_t k = 0; k < n; ++k) {
        // Places that are not chosen are skipped, so their frames are not touched. Each place
        // holding strName keeps its choice.
        if (iArrItemChoice[k] != 1 || strArrItemHave[k] == strName) continue;
        iArrItemChoice[k] = 0;
        showChoiceFrame(k, false);
    }
}

void ItemManager::showChoiceFrame(std::size_t k, bool bActive) {
    GameManager* gm = GC_GameManager.get();
    // The frames are a list of their own, four by default, so a larger record can have places
    // whose choice changes without a frame to show it.
    if (gm && k < gm->goArrItemSelectBg.size()) show(gm->goArrItemSelectBg[k], bActive);
}
