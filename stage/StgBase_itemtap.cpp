// Taps on the file's icons (select, zoom, reselect inside a zoom) and the captions of the
// item and person zooms, with the people whose caption changes as the story goes on.
#include <charconv>

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

namespace {

// Icons are found by the name of their instance, so "item5" is looked up as "item5icon(Clone)".
eng::ObjRef iconOf(const std::string& strName) {
    return eng::world().findByName(strName + "icon(Clone)", true);
}

// An empty parent gives an empty result, so a lookup that failed can be passed straight in.
eng::ObjRef childOf(const eng::ObjRef& obj, const std::string& path) {
    return obj ? obj->findChild(path) : eng::ObjRef{};
}

void showFrame(const eng::ObjRef& icon, bool on) { show(childOf(icon, "select"), on); }

// "item5" -> "5", "item12" -> "12", "char20" -> "20".
std::string entryNumber(const std::string& strName) {
    // The split goes by length alone: a four-letter prefix with two digits has six characters, and
    // any other length gives just its last character. Names therefore have to keep a four-letter
    // prefix and at most two digits.
    if (strName.size() == 6) return strName.substr(4);
    return strName.empty() ? std::string() : strName.substr(strName.size() - 1);
}

// Line number of caption n (line n - 1); -1 for a text that is not a number.
int captionLine(const std::string& strNum) {
    int n = 0;
    auto [end, ec] = std::from_chars(strNum.data(), strNum.data() + strNum.size(), n);
    // The whole text has to be digits: "5a" stops early and gives -1, and an empty text fails in
    // from_chars and gives -1 too.
    if (ec != std::errc() || end != strNum.data() + strNum.size()) return -1;
    return n - 1;
}

// Works on its own copy, so the caption in the loaded table keeps its '@' marks.
std::string withLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '@') c = '\n';
    return text;
}

void setNamePanel(const eng::ObjRef& zoom, const char* spriteName) {
    if (auto* sprite = sceneops::comp<eng::Sprite>(childOf(zoom, "namepanel")))
        sprite->spriteName = spriteName;
    else
        eng::Log::write("person zoom: no name panel to switch");
}

}  // namespace

// The tests run in order and each one also carries out its case, so the first match ends the
// chain. Tapping item5 twice selects it and then opens its zoom; inside that zoom, tapping item7
// twice selects it and then swaps the zoom to it.
void StgBase::selectItem(const eng::Args& strArrArgs) {
    const std::string name = strArrArgs[0];
    tmpNull();
    bFirstDetailClick = false;
    const char* sound = nullptr;
    if (isFirstClickItem(name) || isSecondClickDiffItem(name))
        sound = "button";
    else if (isSecondClickSameItem(name))
        sound = "zoom";
    else if (isZmFirstClickItem(name))
        sound = "button";
    else if (isZmSecondClickDiffItem(name))
        sound = "zoom";
    else
        isZmSecondClickSameItem(name);
    // The sound stays null when the last case ran or nothing matched, so dropping a selection
    // inside a zoom is silent.
    if (sound) sceneops::playSound(sound);
    // Passes the stored selection, not the tapped name: the last case clears it, and the guide
    // then gets an empty name.
    if (ItemManager* im = GC_ItemManager.get()) im->showCombineGuide(strSelectItemName);
}

// Overwrites goSelectItem without touching the old icon, so a caller that moves the selection must
// take the old frame off first. The stored name is what the next tap is compared with.
void StgBase::selectIcon(const std::string& strName) {
    goSelectItem = iconOf(strName);
    showFrame(goSelectItem, true);
    strSelectItemName = strName;
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = true;
}

void StgBase::openItemZoom(const std::string& strName) {
    ItemManager* im = GC_ItemManager.get();
    GameManager* gm = GC_GameManager.get();
    if (!im || !gm) return;
    eng::ObjRef zoom = im->setZmItem(strName);
    setZmItemText(strName, zoom);
    // Each opening binds the back button to destroyZmItem again.
    MyMethod::setBm(childOf(gm->goItemBack, "batu"), "destroyZmItem", MyDT::EnumBtnTarget::SceneManager, {}, false);
}

bool StgBase::isFirstClickItem(const std::string& strName) {
    GameManager* gm = GC_GameManager.get();
    if (!gm || gm->bItemSelect || gm->bZmItemSelect) return false;
    selectIcon(strName);
    return true;
}

bool StgBase::isSecondClickDiffItem(const std::string& strName) {
    GameManager* gm = GC_GameManager.get();
    // The zoom flag is not tested, so this moves the selection both outside and inside a zoom.
    if (!gm || !gm->bItemSelect || strName == strSelectItemName) return false;
    showFrame(goSelectItem, false);
    selectIcon(strName);
    return true;
}

bool StgBase::isSecondClickSameItem(const std::string& strName) {
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->bItemSelect || strName != strSelectItemName || gm->bZmItemSelect) return false;
    showFrame(iconOf(strName), false);
    goSelectItem.reset();
    openItemZoom(strName);
    goSelectItem = iconOf(strName);
    show(goQuestionMenu, false);
    // The flags swap from "selected, no zoom" to "zoom, nothing selected", so the next tap on any
    // icon, even the one shown, goes to isZmFirstClickItem.
    gm->bZmItemSelect = true;
    gm->bItemSelect = false;
    setSecondClickSameItem();
    return true;
}

bool StgBase::isZmFirstClickItem(const std::string& strName) {
    GameManager* gm = GC_GameManager.get();
    if (!gm || gm->bItemSelect || !gm->bZmItemSelect) return false;
    selectIcon(strName);
    return true;
}

bool StgBase::isZmSecondClickDiffItem(const std::string& strName) {
    GameManager* gm = GC_GameManager.get();
    ItemManager* im = GC_ItemManager.get();
    // "Different" here means different from the item shown in the zoom. In selectItem's chain the
    // tapped icon is already the selected one, as isSecondClickDiffItem took every other case.
    if (!gm || !im || !gm->bItemSelect || !gm->bZmItemSelect || strName == im->strNowZmItemName) return false;
    showFrame(iconOf(strName), false);
    // The old zoom goes, and its holder is emptied, before openItemZoom builds the next one.
    MyMethod::setDestroyObj(im->goZmItem);
    im->goZmItem.reset();
    MyMethod::setOffTag("ItemSelect");
    show(gm->goMask, false);
    gm->bItemSelect = gm->bZmItemSelect = gm->bItemSelectMode = false;
    openItemZoom(strName);
    // Set again only after the new zoom is built, since all three flags were cleared above;
    // bItemSelect stays false, so the next tap counts as a first one.
    gm->bZmItemSelect = true;
    goSelectItem = iconOf(strName);
    return true;
}

bool StgBase::isZmSecondClickSameItem(const std::string& strName) {
    GameManager* gm = GC_GameManager.get();
    ItemManager* im = GC_ItemManager.get();
    // The selected icon is the one already on show, so this only drops the selection.
    // bZmItemSelect stays true and the zoom stays open.
    if (!gm || !im || !gm->bItemSelect || !gm->bZmItemSelect || strName != im->strNowZmItemName) return false;
    showFrame(iconOf(strName), false);
    goSelectItem.reset();
    gm->bItemSelect = gm->bItemSelectMode = false;
    strSelectItemName.clear();
    return true;
}

// ---- Captions ----------------------------------------------------------------------------

void StgBase::setZmItemText(const std::string& strName, eng::ObjRef goZoom) {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    if (bTalkingFlg || goQuestionMenu) show(childOf(gm->goItemBack, "ItemNo"), true);
    std::string num = entryNumber(strName);
    std::string caption;
    // Items and people have separate caption tables. Only a person's number goes through
    // chkCharaTextChange, which may swap both the caption and the name panel.
    if (gm->bFileMenuItem) {
        caption = strItemTmpLoadText[captionLine(num)];
    } else {
        const AppManager* app = AppManager::instance();
        // Without an AppManager the chapter and stage are 0, which match no rule, so the person
        // keeps the basic caption.
        num = chkCharaTextChange(app ? app->iChallengeChapter : 0, app ? app->iChallengeStgNum : 0, num, goZoom);
        caption = strCharaTmpLoadText[captionLine(num)];
    }
    if (auto* label = sceneops::comp<eng::Label>(childOf(goZoom, "ZmItemLabel")))
        label->text = withLineBreaks(caption);
    setZmItemTextOpt(strName, goZoom);
}

std::string StgBase::chkCharaTextChange(int iChapter, int iStage, const std::string& strNum, eng::ObjRef goZoom) {
    const int c = iChapter, s = iStage;
    // The panel rules do not return, so a caption rule can still apply. Person "6" at chapter 3,
    // stage 20 gets the new panel here and caption "14" below; from stage 28 the caption is "15".
    if (strNum == "6" && ((c == 3 && s >= 16) || c >= 4)) setNamePanel(goZoom, "filename_tiyo");
    if (strNum == "7" && c >= 4 && s >= 2) setNamePanel(goZoom, "filename_kusama");
    if (strNum == "5" && ((c == 1 && s >= 16) || c >= 2)) return "12";
    if (strNum == "3" && ((c == 2 && s >= 5) || c >= 3)) return "13";
    if (strNum == "6" && c == 3 && s >= 16 && s <= 27) return "14";
    if (strNum == "6" && ((c == 3 && s >= 28) || c >= 4)) return "15";
    // Person "7" changes caption three times: in chapter 4, stages up to 2 give "16", stages 3 and
    // 4 give "17", and stage 5 onward, with all of chapter 5, gives "18".
    if (strNum == "7" && c == 4 && s <= 2) return "16";
    if (strNum == "7" && c == 4 && (s == 3 || s == 4)) return "17";
    if (strNum == "7" && ((c == 4 && s >= 5) || c == 5)) return "18";
    if (strNum == "8" && c == 5 && s >= 18) return "19";
    if (strNum == "20" && ((c == 1 && s >= 11) || c >= 2)) return "21";
    return strNum;
}

void StgBase::setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) {
    if (strTargetName != "item42") return;
    const AppManager* app = AppManager::instance();
    const int c = app ? app->iChallengeChapter : 0, s = app ? app->iChallengeStgNum : 0;
    eng::ObjRef screw = childOf(goTarget, "nezi");
    // From chapter 4, stage 25 the screw is gone whatever bItem43Get says; before stage 24 it is
    // left as the zoom was built.
    if ((c == 4 && s >= 25) || c == 5) {
        show(screw, false);
    } else if (c == 4 && s == 24) {
        // At stage 24 itself the flag decides: once set, the screw is hidden; until then its
        // collider is switched on so that it can be tapped.
        if (bItem43Get)
            show(screw, false);
        else if (auto* collider = sceneops::comp<eng::BoxCollider>(screw))
            collider->setEnabled(true);
    }
}
