/*
 * Logs the time between two marks; the start is one shared value, so a second Start before End
 * replaces the first.
 */
#include "core/DebugExamine.h"

#include <chrono>
#include <string>

#include "core/DebugLog.h"
#include "core/MyLibDebug.h"

namespace MyDebug {

void DebugExamine::Start(std::string_view mLogText) {
    DebugLog::Red("Elapsed Starttime[ " + std::string(mLogText) + " ]");
    // Read after the start line is logged, so that logging is not measured.
    MyLibDebug::D_time = std::chrono::steady_clock::now();
}

void DebugExamine::End(std::string_view mLogText) {
    std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - MyLibDebug::D_time;
    DebugLog::Red("Elapsed Endtime[ " + std::string(mLogText) + " ] >> " + std::to_string(ms.count()) + " ms");
}

}  // namespace MyDebug
