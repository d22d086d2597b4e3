// The close controls rewired after a gained item's zoom has been closed.
#include "chapters/common/Ch45GainClose.h"

#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"

namespace {

eng::ObjRef childOf(const eng::ObjRef& obj, const char* strPath) {
    return obj ? obj->findChild(strPath) : eng::ObjRef{};
}

void bindClose(const eng::ObjRef& button, const char* strMenu) {
    MyMethod::setBm(button, "closeFooterMenu", MyDT::EnumBtnTarget::SceneManager, eng::Args{strMenu, "SoundOn"}, false);
}

}  // namespace

void rewireGainClose(StgBase& stage) {
    GameManager* gm = stage.GC_GameManager.get();
    const char* menu = stage.bSearchMenuOpen ? "Search" : stage.bFileMenuOpen ? "File" : nullptr;
    if (gm && stage.bDestroyTalkNo) {
        bindClose(childOf(gm->goFileMenu, "reset"), stage.bSearchMenuOpen ? "Search" : "File");
        stage.bDestroyTalkNo = false;
    } else if (gm && menu) {
        bindClose(childOf(gm->goItemBack, "batu"), menu);
    }
    stage.tmpNull();
}
