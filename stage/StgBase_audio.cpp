// Stage audio: music and sound names registered from the script, the common sounds.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the stage audio tables
void StgBase::csvAllSplitText() {}
// defined with the stage audio tables
void StgBase::setBGMdata() {}
// defined with the stage audio tables
void StgBase::setSEdata() {}
// defined with the stage audio tables
void StgBase::setHardCodeAudio() {}
