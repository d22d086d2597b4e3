// Talk engine: rows shown, taps, the end of a talk, skip, backlog, automatic fade.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the talk engine
void StgBase::resetAllTalk() {}
