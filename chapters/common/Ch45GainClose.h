#pragma once
// The close controls after the zoom of a gained item has been closed, in the escape rooms of
// chapter 4: the talk that may follow the gain decides which control leads back to the panel
// the player came from.
#include "stage/StgBase.h"

// With bDestroyTalkNo (no talk followed), the file's "reset" control closes the search panel
// (or the file) and bDestroyTalkNo is cleared; otherwise the item zoom's "batu" control does,
// while the search panel or the file is open. The scratch references are cleared last.
void rewireGainClose(StgBase& stage);
