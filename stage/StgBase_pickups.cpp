// Pick-ups: the buttons of views and zooms that gain an item when tapped. A pick-up whose
// item the player has already taken is hidden whenever its view or zoom is built again, and
// hidden at the gain itself, so a second tap (the same frame, or under the gain's zoom) finds
// nothing; a gain of an item still held is refused. One key is never two keys.
#include <algorithm>

#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace {

// The item a button gains when tapped, or "" for any other button.
std::string pickUpItem(const BtnMng& button) {
    if (button.strFuncName != "ctrlGetItem" || button.strArrArg.empty()) return {};
    return button.strArrArg[0];
}

}  // namespace

bool StgBase::itemHeld(const std::string& strItem) const {
    return std::find(listStrItem.begin(), listStrItem.end(), strItem) != listStrItem.end();
}

bool StgBase::itemTaken(const std::string& strItem) {
    const bool* gained = itemGetFlag(strItem);
    return itemHeld(strItem) || (gained && *gained);
}

void StgBase::hideTakenPickUps(const eng::ObjRef& goRoot) {
    if (!goRoot) return;
    for (BtnMng* button : goRoot->getComponentsInChildren<BtnMng>(true)) {
        const std::string item = pickUpItem(*button);
        if (!item.empty() && itemTaken(item)) sceneops::show(button->gameObject(), false);
    }
}

void StgBase::hidePickUpsOf(const std::string& strItem) {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    for (const eng::ObjRef& layer : {gm->goBottomObj, gm->goMiddleObj, gm->goTopObj}) {
        if (!layer) continue;
        for (BtnMng* button : layer->getComponentsInChildren<BtnMng>(false))
            if (pickUpItem(*button) == strItem) sceneops::show(button->gameObject(), false);
    }
}

bool StgBase::refuseHeldGain(const std::string& strItem) {
    if (!itemHeld(strItem)) return false;
    eng::Log::write("item gain: " + strItem + " is held already; not gained again");
    return true;
}
