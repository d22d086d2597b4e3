// Search mode: the file panel with its search title and without the tabs, during which the
// view's hotspots answer taps (stages check bSearchMenuOpen) and the selected item can be used
// on them.
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "stage/FooterUi.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

eng::Routine StgBase::scSearchMenuOpen() {
    GameManager* gm = GC_GameManager.get();
    bFileMenuOpen = true;
    bSearchMenuOpen = true;
    if (gm) show(gm->goMask, false);
    chkChangeViewBtn();
    chkRouyaBackBtnOn();
    // The flag stays set, so closing the mode stands the character again.
    if (bCharaStandBg) resetStandChara();
    MyMethod::setDestroyObj(goArchiveItem);
    goArchiveItem.reset();
    if (!gm) co_return;
    if (gm->bZmBgSelect) show(gm->goZmBgCancel, true);
    footerui::setDepth(gm->goOverRay, gm->bZmBgSelect && gm->bZmItemSelect ? 89 : 60);
    setAllNotActive(true);
    show(gm->goSearchMenu, true);
    show(gm->goOverRay, true);
    show(gm->goFileMenu, true);
    // The room stays in view: the search keeps only its bar and the icons, not the file's back.
    footerui::showChild(gm->goFileMenu, "FileBack", false);
    footerui::showChild(gm->goFileMenu, "FileTitle", false);
    footerui::showChild(gm->goFileMenu, "SearchTitle", true);
    footerui::showChild(gm->goFileMenu, "fileBar", false);
    footerui::showChild(gm->goFileMenu, "reset", true);
    footerui::setButton(footerui::child(gm->goFileMenu, "fileBar/chara"), eng::Color::from8(255, 255, 255, 120),
                        false);
    if (!gm->bZmItemSelect)
        MyMethod::setBm(footerui::child(gm->goFileMenu, "reset"), "closeFooterMenu",
                        MyDT::EnumBtnTarget::SceneManager, eng::Args{"Search", "SoundOn"}, false);
    setTwpItem();
    setItemBox();
    co_await eng::seconds(0.5);
    if (!gm->bZmItemSelect && !gm->bZmBgSelect) show(gm->goOverRay, false);
    setAllNotActive(false);
}

// The mask dims the room behind a talk or a topic menu; closed with neither up, the search
// leaves the room as it was, not dimmed (a dim, idle room reads as a frozen game).
bool StgBase::isCloseSearchMenu() {
    GameManager* gm = GC_GameManager.get();
    if (gm) show(gm->goMask, bTalkingFlg || static_cast<bool>(goTalkMenu));
    if (!bSearchMenuOpen) return false;
    if (gm) {
        show(gm->goFileMenu, false);
        footerui::showChild(gm->goFileMenu, "SearchTitle", false);
        show(gm->goSearchMenu, false);
        gm->bFileMenuItem = false;
    }
    bSearchMenuOpen = false;
    bFileMenuOpen = false;
    return true;
}

void StgBase::chkChangeViewBtn() {
    if (iNowBg != 3 && iNowBg != 5 && iNowBg != 11 && iNowBg != 19) return;
    if (eng::ObjRef button = footerui::child(goBg, "changeView")) button->setActive(!button->activeSelf());
}
