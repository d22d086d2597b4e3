// Placeholder bodies of steps that the talk engine and the routes call and whose areas are
// not built yet (items, corridor). Each moves, with its declaration,
// to its area when that area is built.
#include "stage/StgBase.h"

// defined with the items
void StgBase::setItemBox() {}
// defined with the items
void StgBase::setCharaBox() {}
// defined with the items: ItemManager.goZmItem
eng::ObjRef StgBase::zmItemObject() { return {}; }
// defined with the corridor
void StgBase::chkRouyaBackBtnOn() {}
// defined with the corridor
void StgBase::chkRouyaBackBtnOff() {}
// defined with the items
void StgBase::destroyZmItem() {}
