// Background zooms.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the zooms
void StgBase::closeBgZoom() {}
// defined with the zooms
void StgBase::closeBgZoomSecond() {}
