// Items, people and the file.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the items (the item manager is not built yet)
void StgBase::cacheItemManager() {}
// defined with the items
void StgBase::initHaveItem() {}
// defined with the items
void StgBase::initCharaAdd() {}
// defined with the items
void StgBase::setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) {
    (void)strTargetName;
    (void)goTarget;
}
// defined with the items: clears the scratch references
void StgBase::endPhoneEffectOpt() { tmpNull(); }
// defined with the items: the three hand angles back to 0
void StgBase::destroyZmItemOpt() {
    fDaiyaruRotateOne = 0;
    fDaiyaruRotateTwo = 0;
    fDaiyaruRotateThree = 0;
}
// defined with the items
void StgBase::ctrlGetItem(const eng::Args& strArrAtgs) { (void)strArrAtgs; }
