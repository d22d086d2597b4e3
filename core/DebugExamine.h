#pragma once
// Elapsed-time marks in the engine log (red lines, so only while MyLibDebug::ViewLogFlg).
#include <string_view>

namespace MyDebug {

class DebugExamine {
public:
    // "Elapsed Starttime[ text ]"; notes the moment in MyLibDebug::D_time.
    static void Start(std::string_view mLogText);
    // "Elapsed Endtime[ text ] >> <milliseconds since the start mark> ms".
    static void End(std::string_view mLogText);
};

}  // namespace MyDebug
