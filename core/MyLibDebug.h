#pragma once
// The shared debug settings: static fields that the debug logger, the log file and the time
// marks read. The component itself does nothing.
#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"

class MyLibDebug : public eng::Component {
    ENG_COMPONENT(MyLibDebug, eng::Component)
public:
    // Coloured log lines and log-file blocks are written only while this is true.
    static bool ViewLogFlg;
    // False until the first log-file write of the run; later writes then append.
    static bool FileOverride;
    // Lines collected for the next log-file write.
    static std::vector<std::string> ListData;
    // The moment of the last start mark (a steady clock: it only measures elapsed time).
    static std::chrono::steady_clock::time_point D_time;
};
