#pragma once
// Two channels of text output.
// - The engine log: problems and notes (a missing method, a refused file). Game code writes
//   here for everything the player never sees.
// - The trace: one line per notable event (scene load, talk row shown, sound played, save
//   written), printed by `--log` and read by tests and playthroughs.
// Both go to every registered sink; without sinks the engine log goes to standard error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogChannel { Engine, Trace };

class Log {
public:
    using Sink = std::function<void(LogChannel, const std::string&)>;

    static void write(std::string_view line);   // engine log
    static void trace(std::string_view line);   // event trace
    static int addSink(Sink sink);               // returns an id for removeSink
    static void removeSink(int id);
    // When set, engine-log lines also go to standard error even while sinks are present.
    static void setEcho(bool echo);
};

}  // namespace eng
