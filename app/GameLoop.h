#pragma once
// One run of the game: the world over the resource folder, the platform services, input,
// rendering (a window, or offscreen for headless screenshots), the play script, and the
// frame loop until the game quits, the window closes or the asked time is over.
#include "app/CommandLine.h"

// Returns the process exit code: 0 fine, 1 start-up failure, 2 no display, 3 the play script
// failed, 4 a screenshot could not be taken.
int runGame(const Options& options);
