/*
 * Trades two held items for a third: the used names leave the stage's list before the result is
 * gained, and the icons are rebuilt from that list's new state last. isPair is the order-free test
 * a caller can make first, since combine does not itself check that either item is held.
 */
#include "chapters/common/ItemCombine.h"

#include <algorithm>

#include "core/MyMethod.h"
#include "engine/scene/World.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace itemcombine {

bool isPair(const std::string& selected, const std::string& zoomed, const std::string& a, const std::string& b) {
    return (selected == a && zoomed == b) || (selected == b && zoomed == a);
}

void combine(StgBase& stage, const std::string& a, const std::string& b, const std::string& result) {
    sceneops::playSound("get");
    for (const std::string& used : {a, b}) {
        // An item "key" has its icon under the name "keyicon(Clone)", so the lookup depends on
        // that exact ending.
        MyMethod::setDestroyObj(eng::world().findByName(used + "icon(Clone)", true));
        std::erase(stage.listStrItem, used);
    }
    if (ItemManager* im = stage.GC_ItemManager.get()) {
        MyMethod::setDestroyObj(im->goZmItem);
        im->goZmItem.reset();
    }
    if (GameManager* gm = stage.GC_GameManager.get()) {
        gm->bZmItemSelect = false;
        gm->bItemSelect = false;
    }
    stage.ctrlGetItem(eng::Args{result});
    // The gain drew the icons over the old ones; the file is drawn afresh.
    MyMethod::setDestroyTag("ItemIcon");
    stage.setItemBox();
}

}  // namespace itemcombine
