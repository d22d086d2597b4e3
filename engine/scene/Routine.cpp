/*
 * Turns what a routine awaits into a WaitSpec. The awaiter moves it into the promise at
 * suspension, and World::waitOver reads it there on later frames to decide whether to resume.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

bool RoutineHandle::running() const {
    auto* w = World::currentOrNull();
    return id != 0 && w && w->routineRunning(id);
}

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        // Rethrown to reach its type. Swallowing it here lets the coroutine run to its final
        // suspend, where resumeRoutine sees it done and frees it.
        throw;
    } catch (const std::exception& e) {
        Log::write(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::write("routine ended by an exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(SecondsWait w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Seconds;
    auto* world = World::currentOrNull();
    // An absolute deadline: seconds(0.5) at game time 2.0 ends at 2.5. Game time stands still
    // while paused, so the wait does too.
    s.until = (world ? world->time() : 0.0) + w.seconds;
    return {this, std::move(s)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(FrameWait) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Frame;
    return {this, std::move(s)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(UntilWait w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Until;
    s.condition = std::move(w.condition);
    return {this, std::move(s)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineWait w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Routine;
    s.routineId = w.handle.id;
    return {this, std::move(s)};
}

}  // namespace eng
