#pragma once
// The steps every answer routine of the chapters takes around its own branch: the pressed
// button changes colour under the input blocker, and after the routine's one-second wait the
// menu closes (a background zoom behind it silently too) and the talk window gives way.
#include <string>

class StgBase;

namespace answermenu {
void press(StgBase& stage, const std::string& answer);  // sound, colour, blocker
void close(StgBase& stage);                             // after the wait
}  // namespace answermenu
