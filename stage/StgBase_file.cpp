// The file panel: opening and closing it, the slide, the two tabs, the zoomed item's detail
// picture and detail pop-up, and the evidence entry that opens the file without a close button.
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "stage/FooterUi.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using footerui::showChild;
using sceneops::comp;
using sceneops::show;

namespace {

// Opens, fills and closes the panel that lists items and people, and switches a zoomed item
// between its plain and its detail picture. scFileMenuOpen shows the parts, restarts the slide and
// fills the grid according to the tab flags in GameManager; the tab buttons change those flags and
// refill it. isCloseFileMenu hides the panel again and brings back a talk window that the opening
// had hidden. bFileMenuOpen, bTeijiPart and bFirstDetailClick carry state from one call to the
// next, so the order in which they are read and changed matters.
constexpr std::string_view kDetailSuffix = "_detail";

// Lines of "CSV/item" holding the detail texts of the items that have one.
int detailLineOf(const std::string& strItemKey) {
    if (strItemKey == "30") return 67;
    if (strItemKey == "31") return 68;
    if (strItemKey == "33") return 69;
    if (strItemKey == "63") return 70;
    if (strItemKey == "62") return 72;
    return -1;
}

std::string withLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '@') c = '\n';
    return text;
}

// Marks the chosen tab and clears the selection, for either tab button.
void chooseTab(GameManager& gm, bool bChara) {
    showChild(gm.goFileMenu, "fileBar/chara/on", bChara);
    showChild(gm.goFileMenu, "fileBar/item/on", !bChara);
    gm.bFileMenuChara = bChara;
    gm.bFileMenuItem = !bChara;
    // Both tab handlers call destroyZmItem first, because it still reads bZmItemSelect to decide
    // on the overlay depth. Clearing the flag before that would skip the step.
    gm.bZmItemSelect = false;
    gm.bItemSelect = false;
}

void bindClose(const eng::ObjRef& button, const std::string& strPanel) {
    MyMethod::setBm(button, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{strPanel, "SoundOn"},
                    false);
}

}  // namespace

eng::Routine StgBase::scFileMenuOpen() {
    GameManager* gm = GC_GameManager.get();
    chkFileMenuOverRayDepth();
    bFileMenuOpen = true;
    if (!gm) co_return;
    // Blocks input while the panel slides in; the matching call with false follows the half-second
    // wait.
    setAllNotActive(true);
    show(gm->goFileMenu, true);
    for (const char* part : {"FileBack", "FileTitle", "fileBar", "reset"}) showChild(gm->goFileMenu, part, true);
    footerui::setButton(footerui::child(gm->goFileMenu, "fileBar/chara"), footerui::kWhite, true);
    // While an item is zoomed the button keeps its present binding, such as the one from
    // ctrlGetItem that closes the zoom instead of the panel.
    if (!gm->bZmItemSelect) bindClose(footerui::child(gm->goFileMenu, "reset"), "File");
    setTwpItem();
    show(gm->goOverRay, true);
    if (gm->bFileMenuChara) {
        setCharaBox();
    } else {
        // With the people tab not chosen, items are the default; setting the flag lets
        // initTeijiFileBar see that a tab is in use.
        gm->bFileMenuItem = true;
        setItemBox();
    }
    // A file opened for evidence has no way out but presenting something.
    if (bTeijiPart && !bTalkingFlg) {
        showChild(gm->goFileMenu, "reset", false);
        // Used up by one opening, so the next ordinary one keeps its close button.
        bTeijiPart = false;
    }
    co_await eng::seconds(0.5);
    setAllNotActive(false);
    gm->bItemSelect = false;
}

void StgBase::isCloseFileMenu() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) {
        bFileMenuOpen = false;
        return;
    }
    // The same condition under which openFooterMenu hid the talk window. It is tested before
    // bFileMenuOpen, so the window comes back even if the file is already closed.
    if (bTalkingFlg || !strQuestionText.empty()) {
        show(gm->goTalkCommon, true);
        footerui::setDepth(gm->goOverRay, 60);
    }
    if (!bFileMenuOpen) return;
    show(gm->goFileMenu, false);
    if (gm->uilJinmonQuestion) gm->uilJinmonQuestion->text.clear();
    show(gm->goOverRay, false);
    bFileMenuOpen = false;
}

void StgBase::setTwpItem() {
    GameManager* gm = GC_GameManager.get();
    if (!twpTmp && gm) twpTmp = eng::CompRef<eng::TweenPosition>(comp<eng::TweenPosition>(gm->goFileMenu));
    eng::TweenPosition* tween = twpTmp.get();
    if (!tween) return;
    // Rewound before it is enabled, so a slide that has already run plays again from its start.
    tween->resetToBeginning();
    tween->setEnabled(true);
}

void StgBase::setTwaItemTag(eng::ObjRef goTagetMenu, const std::string& strMenuName) {
    eng::ObjRef title = footerui::child(goTagetMenu, strMenuName + "Title");
    show(title, true);
    twaTmp = eng::CompRef<eng::TweenAlpha>(comp<eng::TweenAlpha>(title));
    if (eng::TweenAlpha* tween = twaTmp.get()) {
        tween->resetToBeginning();
        tween->setEnabled(true);
    }
}

void StgBase::initTeijiFileBar() {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    if (gm->bFileMenuChara || gm->bFileMenuItem) {
        for (const char* tab : {"fileBar/item", "fileBar/chara"}) showChild(gm->goFileMenu, tab, true);
        showChild(gm->goFileMenu, "fileBar/chara/on", gm->bFileMenuChara);
        showChild(gm->goFileMenu, "fileBar/item/on", !gm->bFileMenuChara);
    }
    showChild(gm->goFileMenu, "reset", true);
}

// ---- Tabs ---------------------------------------------------------------------------------

void StgBase::setFileItemBtn() {
    sceneops::playSound("button");
    destroyZmItem();
    if (GameManager* gm = GC_GameManager.get()) chooseTab(*gm, false);
    // A page number belongs to one list, so the newly shown tab starts at its first page.
    iFilePage = 0;
    setItemBox();
}

void StgBase::setFileCharaBtn() {
    sceneops::playSound("button");
    destroyZmItem();
    if (GameManager* gm = GC_GameManager.get()) chooseTab(*gm, true);
    iFilePage = 0;
    setCharaBox();
}

// ---- Item details -------------------------------------------------------------------------

void StgBase::openFileChange(const eng::Args& strArrArgs) {
    // A lone argument is the item key and gives the standard sound; a second argument names
    // another sound to play.
    sceneops::playSound(strArrArgs.size() == 1 ? std::string("button") : strArrArgs[1]);
    eng::ObjRef picture = footerui::child(zmItemObject(), "item");
    if (auto* sprite = comp<eng::Sprite>(picture)) {
        // Edited in place: a picture "p" becomes "p_detail" on the first click, and the second
        // click cuts those seven characters off again.
        std::string& name = sprite->spriteName;
        if (!bFirstDetailClick)
            name += kDetailSuffix;
        else if (name.size() >= kDetailSuffix.size())
            name.erase(name.size() - kDetailSuffix.size());
        else
            eng::Log::write("file: the zoomed picture \"" + name + "\" is too short to be a detail picture");
    } else {
        eng::Log::write("file: no zoomed item picture to switch");
    }
    // Runs before the flag flips, so the hook sees the state the click started from: false on the
    // way to the detail picture, which hides the needle button, and true on the way back, which
    // shows it.
    openFileChangeOpt(strArrArgs[0]);
    bFirstDetailClick = !bFirstDetailClick;
}

void StgBase::openFileChangeOpt(const std::string& strTargetItem) {
    // The key's needle button belongs to the plain picture only.
    if (strTargetItem == "10") footerui::showChild(zmItemObject(), "hariBtn", bFirstDetailClick);
}

void StgBase::openFileDetail(const eng::Args& strArrArgs) {
    sceneops::playSound("button");
    // Key "30" loads "DetailItem/detailItem30". goDetailItem must be filled here first, since the
    // text step looks for its label inside it.
    setMiddleObj("DetailItem/detailItem" + strArrArgs[0], goDetailItem);
    openFileDetailOpt(strArrArgs[0]);
}

void StgBase::openFileDetailOpt(const std::string& strTargetItem) {
    const int line = detailLineOf(strTargetItem);
    // Items without a line keep whatever text their pop-up came with.
    if (line < 0) return;
    if (auto* label = comp<eng::Label>(footerui::child(goDetailItem, "detail")))
        label->text = withLineBreaks(strItemTmpLoadText[line]);
}

void StgBase::closeDetailItem() {
    sceneops::playSound("cancel");
    MyMethod::setDestroyObj(goDetailItem);
    goDetailItem.reset();
}

void StgBase::resetArchiveItemDetaili() {
    sceneops::playSound("cancel");
    if (GameManager* gm = GC_GameManager.get()) show(gm->goArchiveMenu, true);
    MyMethod::setDestroyObj(goArchiveItemDetail);
    goArchiveItemDetail.reset();
}

// ---- Evidence -----------------------------------------------------------------------------

void StgBase::setTeijiFileMenu(const std::string& strTargetChara, const std::string& strDicNum) {
    bTeijiPart = true;
    bFileModeTalking = true;
    // Later calls still arm the two flags above, but the character set-up runs once.
    // bFileModeTalking makes setEndFooterMenu reopen the file after the talk.
    if (bTeijiFileMenuFirst) return;
    setCharaAllProcess(strTargetChara, strDicNum);
    bTeijiFileMenuFirst = true;
}
