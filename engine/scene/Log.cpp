/*
 * Passes each line, with its channel, to every registered sink; all calls share one state object.
 */
#include "engine/scene/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int next = 1;
    bool echo = false;
};
// Built on first use, so logging also works during static initialisation.
LogState& state() {
    static LogState s;
    return s;
}
void dispatch(LogChannel ch, std::string_view line) {
    auto& s = state();
    std::string text(line);
    // Trace lines never go to standard error, even without sinks.
    if (s.sinks.empty() || (s.echo && ch == LogChannel::Engine)) {
        if (ch == LogChannel::Engine) std::fprintf(stderr, "%s\n", text.c_str());
    }
    // Copy: a sink may remove itself while being called.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(ch, text);
}
}  // namespace

void Log::write(std::string_view line) { dispatch(LogChannel::Engine, line); }
void Log::trace(std::string_view line) { dispatch(LogChannel::Trace, line); }
int Log::addSink(Sink sink) {
    auto& s = state();
    s.sinks[s.next] = std::move(sink);
    // Ids only count up, so an old id cannot remove a newer sink.
    return s.next++;
}
void Log::removeSink(int id) { state().sinks.erase(id); }
void Log::setEcho(bool echo) { state().echo = echo; }

}  // namespace eng
