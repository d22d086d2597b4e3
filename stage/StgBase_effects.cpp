// Talk effects and earthquake.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the effects
void StgBase::chkKaisouText() {}
// defined with the effects
void StgBase::chkQuakeText() {}
