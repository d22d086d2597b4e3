// Interrogation gauge.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the gauge
void StgBase::setJINMONStatus(int iChapter) { (void)iChapter; }
