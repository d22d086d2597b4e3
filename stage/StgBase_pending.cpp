// Placeholder bodies of steps that the talk engine and the routes call and whose areas are
// not built yet (corridor). Each moves, with its declaration,
// to its area when that area is built.
#include "stage/StgBase.h"

// defined with the corridor
void StgBase::chkRouyaBackBtnOn() {}
// defined with the corridor
void StgBase::chkRouyaBackBtnOff() {}
