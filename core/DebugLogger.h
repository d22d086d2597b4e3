#pragma once
// A plain engine-log line, written whatever the debug settings say.
#include <string_view>

class DebugLogger {
public:
    static void Log(std::string_view text);
};
