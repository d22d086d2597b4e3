// Items, people and the file: the two lists and what each stage starts with, the icons of
// the file, the item gain, the closing of item zooms and the removal of used items.
#include <algorithm>
#include <utility>

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

namespace {

// Keeps the lists of held items and known people, draws them as pages of icons, and handles
// gaining, combining and using up items. At stage start the lists are built from the chapter, the
// stage and a few stored values; later changes edit the list and then refill the grid through
// fillFilePage. ctrlGetItem is the path for a gain: it opens the item's zoom, adds it to the list
// and binds the close buttons to destroyZmItemTalk. Both ways of closing a zoom share
// removeItemZoom and clearZoomSelection, with the steps that read the selection flags placed
// between them.
struct Played {
    int c = 0;  // chapter
    int s = 0;  // stage
    bool bSideStory = false;
};

Played played() {
    const AppManager* app = AppManager::instance();
    // Without an AppManager the result is chapter 0, stage 0. initHaveItem then adds nothing,
    // while initCharaAdd falls through to its general list.
    return app ? Played{app->iChallengeChapter, app->iChallengeStgNum, app->bSSFlg} : Played{};
}

int storedInt(const std::string& key) {
    return saveStore().getInt(key, 0);
}

void add(std::vector<std::string>& list, std::initializer_list<const char*> names) {
    for (const char* n : names) list.emplace_back(n);
}

// "char1".."charN" in ascending order, then the extra names.
void addPeople(std::vector<std::string>& list, int iLast, std::initializer_list<const char*> extra) {
    // A last number of 5 with extras "char9" and "char20" gives char1 to char5, then char9, then
    // char20. List order is grid order, so extras are shown last.
    for (int i = 1; i <= iLast; ++i) list.push_back("char" + std::to_string(i));
    add(list, extra);
}

void addChapter4Items(std::vector<std::string>& list, int s) {
    // The order of these lines is the order of the icons, not that of the stage limits. At stage
    // 33, item58 comes before item37, item34 is gone, and item42 closes the list.
    add(list, {"item1", "item9", "item10", "item24", "item30", "item31", "item28"});
    if (s >= 3) add(list, {"item32"});
    if (s >= 10) add(list, {"item33"});
    if (s >= 17 && s <= 24) add(list, {"item34"});
    if (s >= 33) add(list, {"item58"});
    if (s >= 25) add(list, {"item37"});
    if (s >= 27 && storedInt("iItemGeted_53") == 1) add(list, {"item53"});
    // Both 1 and 2 count as held here, whereas item53 above needs exactly 1.
    const int i54 = storedInt("iItemGeted_54");
    if (s >= 27 && (i54 == 1 || i54 == 2)) add(list, {"item54"});
    if (s >= 24) add(list, {"item42"});
}

// Step 2 of chapter 5: what the stamp record decides.
void addChapter5Stamp(std::vector<std::string>& list, int s) {
    if (s <= 4) {
        add(list, {"item9", "item10"});
        return;
    }
    const std::string stamps = saveStore().getString("sStampBreak", "");
    // One '1' anywhere in the record is enough. The "100" written below therefore sends later
    // stages into this branch: item62 up to stage 19 and nothing from this step after that.
    if (std::count(stamps.begin(), stamps.end(), '1') > 0) {
        if (s <= 19) add(list, {"item62"});
        return;
    }
    // With no '1' recorded, stages 5 to 13 still give item9 and item61. Stage 16, where the lost
    // interrogation of this chapter leads, matches neither branch, so it adds nothing and leaves
    // the record alone.
    if (s <= 13) {
        add(list, {"item9", "item61"});
    } else if (s == 14 || s == 15 || s == 17 || s == 18 || s == 19) {
        add(list, {"item62"});
        // Written straight into the store: durable at the next save or at quit.
        saveStore().setString("sStampBreak", "100");
    }
}

void addChapter5Items(std::vector<std::string>& list, int s) {
    // The stamp step runs between item1 and item22 to keep its items at that place in the grid. At
    // stage 10 without a stamp the list begins item1, item9, item61, item22.
    if (s <= 18) add(list, {"item1"});
    addChapter5Stamp(list, s);
    add(list, {"item22", "item24", "item30", "item31"});
    if (s <= 19) add(list, {"item32"});
    add(list, {"item33", "item28"});
    if (s >= 8 && s <= 15) add(list, {"item64"});
    if (s >= 6 && s <= 15) add(list, {"item65"});
    if (s >= 6 && s <= 19 && storedInt("iItemGeted_63") == 1) add(list, {"item63"});
    if (s >= 22) add(list, {"item66"});
    if (s <= 20) add(list, {"item37"});
    if (s <= 6) add(list, {"item54"});
    add(list, {"item42"});
}

// Items whose gain leaves their pick-up object in the view.
bool keepsPickUp(const std::string& item) {
    static const char* const kItems[] = {"item4", "item7", "item16", "item24", "item27", "item49", "item50", "item62"};
    return std::find(std::begin(kItems), std::end(kItems), item) != std::end(kItems);
}

// Items whose pick-ups carry the tag "Item2" instead of "Item".
bool hidesItem2(const std::string& item) {
    static const char* const kItems[] = {"item5", "item6", "item14", "item18", "item42", "item47", "item48"};
    return std::find(std::begin(kItems), std::end(kItems), item) != std::end(kItems);
}

void bindToSceneManager(const eng::ObjRef& button, const std::string& strMethod, eng::Args args) {
    MyMethod::setBm(button, strMethod, MyDT::EnumBtnTarget::SceneManager, std::move(args), false);
}

eng::ObjRef childOf(const eng::ObjRef& obj, const std::string& path) {
    return obj ? obj->findChild(path) : eng::ObjRef{};
}

void setOverRayDepth(GameManager& gm, int depth) {
    if (auto* overlay = sceneops::comp<eng::Sprite>(gm.goOverRay)) overlay->depth = depth;
}

// First steps of both closings: the sound, the zoom gone with its backdrop, the choice marks
// hidden (after the backdrop, so marks below it keep their own flags).
void removeItemZoom(ItemManager* im, GameManager* gm) {
    sceneops::playSound("cancel");
    if (im) {
        // The reference is dropped along with the object, so zmItemObject returns an empty one
        // from here on.
        MyMethod::setDestroyObj(im->goZmItem);
        im->goZmItem.reset();
    }
    if (gm) {
        show(gm->goItemBack, false);
        show(childOf(gm->goItemBack, "ItemNo"), false);
    }
    MyMethod::setOffTag("ItemSelect");
}

void clearZoomSelection(GameManager& gm) {
    show(gm.goMask, false);
    // Must come after the callers' tests of bZmItemSelect. bZmBgSelect is left alone, so a zoomed
    // background outlives the closing of an item in front of it.
    gm.bItemSelect = gm.bZmItemSelect = gm.bItemSelectMode = false;
}

}  // namespace

void StgBase::describeItems(eng::ClassBuilder<StgBase>& b) {
    b.method("selectItem", &StgBase::selectItem);
    b.method("destroyZmItem", &StgBase::destroyZmItem);
    b.method("destroyZmItemTalk", &StgBase::destroyZmItemTalk);
    b.method("setFilePageNext", &StgBase::setFilePageNext);
    b.method("setFilePageBack", &StgBase::setFilePageBack);
}

// The other methods reach the ItemManager through this reference, and they do without the zoom
// steps as long as it is empty.
void StgBase::cacheItemManager() { GC_ItemManager = eng::CompRef<ItemManager>(getComponent<ItemManager>()); }

eng::ObjRef StgBase::zmItemObject() {
    ItemManager* im = GC_ItemManager.get();
    return im ? im->goZmItem : eng::ObjRef{};
}

// ---- The lists at stage start ----------------------------------------------------------

void StgBase::initHaveItem() {
    const Played p = played();
    // A side story gets no items from this table.
    if (p.bSideStory) return;
    std::vector<std::string>& l = listStrItem;
    switch (p.c) {
    case 1:
        if (p.s >= 2) add(l, {"item1"});
        if (p.s >= 9) add(l, {"item9"});
        break;
    case 2:
        add(l, {"item1", "item9"});
        if (p.s >= 4) add(l, {"item22", "item24", "item25"});
        if (p.s >= 14) add(l, {"item28"});
        // Stage 4 meets both this limit and the one for item22, so it holds item1, item9, item22,
        // item24, item25, item28's place being still empty, and then item10 and item42.
        if (p.s <= 4) add(l, {"item10", "item42"});
        break;
    case 3:
        add(l, {"item1", "item9", "item24", "item28"});
        if (p.s >= 7) add(l, {"item10"});
        if (p.s <= 29) add(l, {"item22", "item25"});
        if (p.s >= 3) add(l, {"item30"});
        if (p.s >= 9) add(l, {"item31"});
        break;
    case 4: addChapter4Items(l, p.s); break;
    case 5: addChapter5Items(l, p.s); break;
    default: break;
    }
}

void StgBase::initCharaAdd() {
    const Played p = played();
    std::vector<std::string>& l = listStrChara;
    if (p.c == 1) {
        // In chapter 1 the group grows with the stage and the first matching limit decides, so the
        // tests must stay in ascending order. Stage 0 or below adds nobody.
        if (p.s <= 0) return;
        if (p.s <= 2) return add(l, {"char1", "char5", "char9"});
        if (p.s == 3) return add(l, {"char1", "char2", "char5", "char9"});
        if (p.s == 4) return add(l, {"char1", "char2", "char4", "char5", "char9"});
        if (p.s <= 9) return addPeople(l, 5, {"char9", "char20"});
        if (p.s <= 17) return addPeople(l, 5, {"char9", "char8", "char20"});
        if (p.s == 18) return addPeople(l, 5, {"char7", "char9", "char8", "char20"});
        if (p.s == 19) return addPeople(l, 9, {"char11", "char20"});
        return addPeople(l, 10, {"char20"});
    }
    if (p.c == 2 && p.s <= 4) return addPeople(l, 10, {"char20"});
    // Reached by chapter 2 from stage 5 on and by the other chapters except 1: char1 to char11,
    // then char20.
    addPeople(l, 11, {"char20"});
}

// ---- Icons -------------------------------------------------------------------------------

void StgBase::setItem(const std::string& strIconName, int iIconNum) {
    GameManager* gm = GC_GameManager.get();
    // Checked before the position table is indexed. fillFilePage passes positions counted from the
    // start of the page, which stay inside this range.
    if (iIconNum < 0 || iIconNum >= ItemManager::kIconPositions) {
        eng::Log::write("file: no grid position " + std::to_string(iIconNum) + " for " + strIconName +
                        "; its icon is not shown");
        return;
    }
    // goItem is overwritten for each icon, so after a page is filled it refers to the last one
    // placed.
    goItem = sceneops::placeUnder("icon/" + strIconName + "icon", gm ? gm->goFileMenu : eng::ObjRef{});
    if (!goItem) return;
    goItem->localPosition = ItemManager::v3ArrIconPositions[std::size_t(iIconNum)];
    goItem->localScale = {1, 1, 1};
}

void StgBase::setItemBox() { fillFilePage(listStrItem); }

void StgBase::setCharaBox() { fillFilePage(listStrChara); }

void StgBase::fillFilePage(const std::vector<std::string>& listEntries) {
    // The panel may be hidden while it is rebuilt: hidden icons go too.
    MyMethod::setDestroyTag("ItemIcon");
    // Both tags are cleared because the two tabs share one grid; icons left from the other tab
    // would lie under the new ones.
    MyMethod::setDestroyTag("CharaIcon");
    const int perPage = ItemManager::kIconPositions;
    // Division rounded up: with 12 positions, 13 entries give (13 + 11) / 12 = 2 pages. An empty
    // list still counts as one page, which keeps the upper limit of the clamp below from dropping
    // under zero.
    const int pages = std::max(1, (int(listEntries.size()) + perPage - 1) / perPage);
    // The list may have shrunk since the page was chosen. If the one item on page 1 is used up,
    // the view moves back to page 0.
    iFilePage = std::clamp(iFilePage, 0, pages - 1);
    const std::size_t first = std::size_t(iFilePage * perPage);
    for (std::size_t i = first; i < listEntries.size() && i < first + std::size_t(perPage); ++i)
        setItem(listEntries[i], int(i - first));
    GameManager* gm = GC_GameManager.get();
    for (const char* button : {"pageNext", "pageBack"}) show(childOf(gm ? gm->goFileMenu : eng::ObjRef{}, button), pages > 1);
}

namespace {
// The page `step` pages on from the shown one, round the end, on the tab shown.
void turnFilePage(StgBase& s, int step) {
    GameManager* gm = s.GC_GameManager.get();
    // Without a GameManager, or on any tab but people, the item list is turned.
    const std::vector<std::string>& list = gm && gm->bFileMenuChara ? s.listStrChara : s.listStrItem;
    const int pages = std::max(1, (int(list.size()) + ItemManager::kIconPositions - 1) / ItemManager::kIconPositions);
    sceneops::playSound("pera");
    // In C++ the remainder of a negative number is negative, hence the added page count. With
    // three pages, going back from page 0 gives -1, then 2; going on from page 2 gives 3, then 0.
    s.iFilePage = ((s.iFilePage + step) % pages + pages) % pages;
    s.fillFilePage(list);
}
}  // namespace

void StgBase::setFilePageNext() { turnFilePage(*this, 1); }
void StgBase::setFilePageBack() { turnFilePage(*this, -1); }

void StgBase::setRemoveItemBox() {
    if (listStrItem.empty()) return;
    const std::string last = listStrItem.back();
    listStrItem.erase(std::find(listStrItem.begin(), listStrItem.end(), last));
}

void StgBase::initItemStatus() {
    MyMethod::setDestroyTag("ItemIcon");
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    strSelectItemName.clear();
    MyMethod::setDestroyObj(goSelectItem);
    goSelectItem.reset();
}

void StgBase::chkOffSelectItemHide() {
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->bItemSelect) return;
    for (const std::string& item : listStrItem) {
        // Guards the cut below: "item24" leads to the frame "select24", while a name of four
        // characters or fewer has no number to look up.
        if (item.size() <= 4) continue;
        eng::ObjRef frame = eng::world().findByName("select" + item.substr(4), false);
        // Turns off the frame's picture but leaves the object active.
        if (auto* sprite = sceneops::comp<eng::Sprite>(frame)) sprite->setEnabled(false);
    }
}

// ---- Item gain ---------------------------------------------------------------------------

bool* StgBase::itemGetFlag(const std::string& strName) {
    // Ties item numbers to member flags. Numbers 10, 30 and 68 to 71 have no entry, so those items
    // are gained without a flag being set.
    static const std::pair<int, bool StgBase::*> kFlags[] = {
    {1, &StgBase::bItem1Get}, {2, &StgBase::bItem2Get}, {3, &StgBase::bItem3Get}, {4, &StgBase::bItem4Get},
    {5, &StgBase::bItem5Get}, {6, &StgBase::bItem6Get}, {7, &StgBase::bItem7Get}, {8, &StgBase::bItem8Get},
    {9, &StgBase::bItem9Get}, {11, &StgBase::bItem11Get}, {12, &StgBase::bItem12Get},
    {13, &StgBase::bItem13Get}, {14, &StgBase::bItem14Get}, {15, &StgBase::bItem15Get},
    {16, &StgBase::bItem16Get}, {17, &StgBase::bItem17Get}, {18, &StgBase::bItem18Get},
    {19, &StgBase::bItem19Get}, {20, &StgBase::bItem20Get}, {21, &StgBase::bItem21Get},
    {22, &StgBase::bItem22Get}, {23, &StgBase::bItem23Get}, {24, &StgBase::bItem24Get},
    {25, &StgBase::bItem25Get}, {26, &StgBase::bItem26Get}, {27, &StgBase::bItem27Get},
    {28, &StgBase::bItem28Get}, {29, &StgBase::bItem29Get}, {31, &StgBase::bItem31Get},
    {32, &StgBase::bItem32Get}, {33, &StgBase::bItem33Get}, {34, &StgBase::bItem34Get},
    {35, &StgBase::bItem35Get}, {36, &StgBase::bItem36Get}, {37, &StgBase::bItem37Get},
    {38, &StgBase::bItem38Get}, {39, &StgBase::bItem39Get}, {40, &StgBase::bItem40Get},
    {41, &StgBase::bItem41Get}, {42, &StgBase::bItem42Get}, {43, &StgBase::bItem43Get},
    {44, &StgBase::bItem44Get}, {45, &StgBase::bItem45Get}, {46, &StgBase::bItem46Get},
    {47, &StgBase::bItem47Get}, {48, &StgBase::bItem48Get}, {49, &StgBase::bItem49Get},
    {50, &StgBase::bItem50Get}, {51, &StgBase::bItem51Get}, {52, &StgBase::bItem52Get},
    {53, &StgBase::bItem53Get}, {54, &StgBase::bItem54Get}, {55, &StgBase::bItem55Get},
    {56, &StgBase::bItem56Get}, {57, &StgBase::bItem57Get}, {58, &StgBase::bItem58Get},
    {59, &StgBase::bItem59Get}, {60, &StgBase::bItem60Get}, {61, &StgBase::bItem61Get},
    {62, &StgBase::bItem62Get}, {63, &StgBase::bItem63Get}, {64, &StgBase::bItem64Get},
    {65, &StgBase::bItem65Get}, {66, &StgBase::bItem66Get}, {67, &StgBase::bItem67Get},
    {72, &StgBase::bItem72Get},
    };
    // The whole name is compared, so "item1" cannot match "item11". The pointer returned leads
    // into this object and is null for an unlisted name.
    for (const auto& [n, flag] : kFlags)
        if (strName == "item" + std::to_string(n)) return &(this->*flag);
    return nullptr;
}

void StgBase::ctrlGetItem(const eng::Args& strArrAtgs) {
    const std::string item = strArrAtgs[0];
    // Stops before the sound, the zoom and the list are touched, so a refused gain leaves no trace
    // in the steps below.
    if (refuseHeldGain(item)) return;
    GameManager* gm = GC_GameManager.get();
    ItemManager* im = GC_ItemManager.get();
    // The zoom of another item, opened from the file, closes first: the gain shows its own
    // zoom and caption, and the shared close button is bound to the gain alone.
    if (gm && gm->bZmItemSelect) destroyZmItem();
    sceneops::playSound("get");
    if (!gm || !im) {
        eng::Log::write("item gain: no game manager or item manager; " + item + " not gained");
        return;
    }
    gm->bFileMenuItem = true;
    show(gm->goOverRay, true);
    // The zoom has to exist before its text is set, and before the item21 step below looks for its
    // clone by name.
    eng::ObjRef zoom = im->setZmItem(item);
    setZmItemText(item, zoom);
    listStrItem.push_back(item);
    // Worked out after the item is added: with 12 positions, a thirteenth item gives 12 / 12 = 1,
    // the second page.
    iFilePage = int(listStrItem.size() - 1) / ItemManager::kIconPositions;  // the page the new item is on
    strSelectItemName = item;
    if (bool* flag = itemGetFlag(item)) {
        // Applies to the first gain of item21 alone. The flag must still hold its old value here,
        // so it is set after this step.
        if (item == "item21" && !*flag) {
            eng::ObjRef picture = childOf(eng::world().findByName("ZmItem_item21(Clone)", false), "item");
            if (auto* collider = sceneops::comp<eng::BoxCollider>(picture)) collider->setEnabled(false);
        }
        *flag = true;
    }
    // The guard lasts for one gain: it skips the hiding below and is cleared there, so the next
    // item hides its pick-ups as usual.
    if (keepsPickUp(item)) bItemDeleteGard = true;
    // Both the zoom's own close button and the file's shared one now end the gain.
    // setEndFooterMenu gives the shared button back to the file once the zoom is gone.
    bindToSceneManager(childOf(gm->goItemBack, "batu"), "destroyZmItemTalk", eng::Args{item});
    bindToSceneManager(childOf(gm->goFileMenu, "reset"), "destroyZmItemTalk", eng::Args{item});
    // Shown pick-ups only: those in a part of the room that is not on screen stay for later.
    if (bItemDeleteGard) {
        bItemDeleteGard = false;
    } else {
        // One tag is hidden per gain. item8 hides neither and relies on the search by item name
        // that follows.
        if (hidesItem2(item))
            MyMethod::setOffTag("Item2");
        else if (item != "item8")
            MyMethod::setOffTag("Item");
        hidePickUpsOf(item);  // a pick-up of this item without the tag, or in the other tag
    }
    // The grid is rebuilt last, when the list and the page number already include the new item.
    setItemBox();
    tmpNull();
}

// ---- Closing the zooms, used items ---------------------------------------------------------

void StgBase::destroyZmItem() {
    GameManager* gm = GC_GameManager.get();
    removeItemZoom(GC_ItemManager.get(), gm);
    if (gm) {
        // Reads the zoom flags that clearZoomSelection resets further down, so it has to come
        // first. During a talk the depth is left as it is.
        if (!bTalkingFlg && (gm->bZmBgSelect || gm->bZmItemSelect)) setOverRayDepth(*gm, 60);
        // A zoomed background uses the same overlay, so the overlay stays as long as that zoom is
        // open.
        if (bSearchMenuOpen && !gm->bZmBgSelect) show(gm->goOverRay, false);
    }
    show(goQuestionMenu, true);
    if (gm) clearZoomSelection(*gm);
    strSelectItemName.clear();
    // The next zoom starts with its plain picture, so the first detail click must add the suffix
    // again.
    bFirstDetailClick = false;
    destroyZmItemOpt();
}

void StgBase::destroyZmItemTalk(const eng::Args& strArrArgs) {
    GameManager* gm = GC_GameManager.get();
    removeItemZoom(GC_ItemManager.get(), gm);
    if (gm) {
        // Closing after a gain also takes away the caption: the talk window, the typed text and
        // the reference to it. Unlike destroyZmItem, it does not bring back the question menu.
        show(gm->goTalkCommon, false);
        if (gm->bZmBgSelect) setOverRayDepth(*gm, 60);
        if (bSearchMenuOpen && !gm->bZmBgSelect) show(gm->goOverRay, false);
        clearZoomSelection(*gm);
        show(gm->goTyperText, false);
    }
    strSelectItemName.clear();
    ttTypingText.reset();
    destroyZmItemTalkOpt(strArrArgs);
}

void StgBase::combineItems(const std::string& strFirst, const std::string& strSecond, const std::string& strResult) {
    sceneops::playSound("get");
    // The braces make copies of both names, so they stay valid even if the caller passed entries
    // of the list being erased from. std::erase removes repeated entries too.
    for (const std::string& used : {strFirst, strSecond}) {
        MyMethod::setDestroyObj(eng::world().findByName(used + "icon(Clone)", true));
        std::erase(listStrItem, used);
    }
    if (ItemManager* im = GC_ItemManager.get()) {
        MyMethod::setDestroyObj(im->goZmItem);
        im->goZmItem.reset();
    }
    if (GameManager* gm = GC_GameManager.get()) {
        // Cleared before ctrlGetItem, which would otherwise call destroyZmItem and play the cancel
        // sound during the gain.
        gm->bZmItemSelect = false;
        gm->bItemSelect = false;
    }
    ctrlGetItem(eng::Args{strResult});
    MyMethod::setDestroyTag("ItemIcon");
    // Needed even though ctrlGetItem fills the grid: if the gain is refused it returns early, and
    // the icons of the used items would still have to go.
    setItemBox();
}

namespace {
// What a stage's combining can change; equal before and after means it did nothing.
struct CombineTrace {
    // A full copy of the list, so that later changes to the real one show up in the comparison.
    std::vector<std::string> items;
    eng::ObjRef zoom, bgZoom;
    bool talking = false, blocked = false;
    bool operator==(const CombineTrace&) const = default;
};

CombineTrace traceOf(StgBase& s) {
    GameManager* gm = s.GC_GameManager.get();
    ItemManager* im = s.GC_ItemManager.get();
    return {s.listStrItem, im ? im->goZmItem : eng::ObjRef{}, s.goZmBg, s.bTalkingFlg,
            gm && gm->goAllNotActive && gm->goAllNotActive->activeSelf()};
}
}  // namespace

void StgBase::combineFromZoom(const eng::Args& strArrArgs) {
    // Copied first, because a combining that succeeds replaces the selection with the new item.
    const std::string selected = strSelectItemName;
    const CombineTrace before = traceOf(*this);
    // Returns no result, so success is judged from the two traces. The refusal below needs a
    // selected item, a different one from the zoomed one, and no change in list, zooms, talk or
    // input block.
    setItemGousei(strArrArgs);
    // Without a second item the guide already says to pick one.
    if (selected.empty() || selected == strArrArgs[0] || !(traceOf(*this) == before)) return;
    sceneops::playSound("cancel");
    if (ItemManager* im = GC_ItemManager.get()) im->showCombineRefused();
}

void StgBase::setAfterItemUse(const std::string& strName) {
    // Callers usually pass the selection itself, which is cleared here: keep the name first.
    const std::string name = strName;
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    strSelectItemName.clear();
    destroyItemUse(name);
}

void StgBase::destroyItemUse(const std::string& strName) {
    eng::world().destroy(eng::world().findByName(strName + "icon(Clone)", true));
    // One entry is removed, and a name that is not held leaves the list unchanged. combineItems,
    // by contrast, removes all entries with the name.
    auto it = std::find(listStrItem.begin(), listStrItem.end(), strName);
    if (it != listStrItem.end()) listStrItem.erase(it);
    // Refilling closes the gap in the grid and corrects the page number if the last page has
    // become empty.
    setItemBox();
}

// ---- Hook defaults -------------------------------------------------------------------------

void StgBase::endPhoneEffectOpt() { tmpNull(); }

void StgBase::destroyZmItemOpt() {
    // Closing a zoom by destroyZmItem puts the three rotations back to zero, so the next zoom does
    // not inherit them.
    fDaiyaruRotateOne = 0;
    fDaiyaruRotateTwo = 0;
    fDaiyaruRotateThree = 0;
}
