// The close controls after a gained item's zoom, shared by the escape rooms of chapter 4.
#include "chapters/common/Ch45GainClose.h"

#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"

namespace {

// A missing parent gives an empty reference instead of a failed call.
eng::ObjRef childOf(const eng::ObjRef& parent, const char* name) { return parent ? parent->findChild(name) : eng::ObjRef{}; }

void bindClose(const eng::ObjRef& control, const char* menu) {
    MyMethod::setBm(control, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{menu, "SoundOn"}, false);
}

}  // namespace

void rewireGainClose(StgBase& stage) {
    GameManager* gm = stage.GC_GameManager.get();
    // Search wins if both menus are open; null means neither is, and the item's own button is then
    // left alone.
    const char* menu = stage.bSearchMenuOpen ? "Search" : stage.bFileMenuOpen ? "File" : nullptr;
    if (gm && stage.bDestroyTalkNo) {
        // This branch falls back to "File" even when neither menu is open. Lowering the flag
        // afterwards sends the next call to the other branch.
        bindClose(childOf(gm->goFileMenu, "reset"), stage.bSearchMenuOpen ? "Search" : "File");
        stage.bDestroyTalkNo = false;
    } else if (gm && menu) {
        bindClose(childOf(gm->goItemBack, "batu"), menu);
    }
    stage.tmpNull();
}
