#pragma once
// The close controls after a gained item's zoom has been closed, shared by the stage classes
// of chapters 4 and 5 whose gains open a talk of their own. When the stage started no talk
// (bDestroyTalkNo), the file menu's "reset" closes the search or the file and the flag is
// cleared; otherwise the item zoom's "batu" closes whichever of the two is open (neither open:
// left alone). The scratch references are cleared last.
#include "stage/StgBase.h"

void rewireGainClose(StgBase& stage);
