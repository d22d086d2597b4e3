#pragma once
// Timed resumable routines as C++20 coroutines. A routine is owned by a component; starting
// it runs its first step at once, inside the starter's call, up to its first wait.
//
//   eng::Routine MyComp::scFade() {
//       co_await eng::seconds(0.5);
//       co_await eng::nextFrame();
//       co_await eng::until([this] { return done; });
//   }
//
// Routines take their arguments by value: a reference would dangle after the first wait.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

struct WaitSpec {
    enum class Kind { None, Seconds, Frame, Until, Routine } kind = Kind::None;
    double until = 0;                 // Seconds: game time at which the wait is over
    std::uint64_t afterFrame = 0;     // every wait lasts at least until the next frame
    std::function<bool()> condition;  // Until
    std::uint64_t routineId = 0;      // Routine: wait for that routine to end
};

struct SecondsWait { double seconds; };
struct FrameWait {};
struct UntilWait { std::function<bool()> condition; };

// A handle to a started routine: its id, 0 when nothing started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool running() const;
};
struct RoutineWait { RoutineHandle handle; };

inline SecondsWait seconds(double s) { return {s}; }
inline FrameWait nextFrame() { return {}; }
inline UntilWait until(std::function<bool()> c) { return {std::move(c)}; }
inline RoutineWait waitFor(RoutineHandle h) { return {h}; }

class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* p;
            WaitSpec spec;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) { p->wait = std::move(spec); }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(SecondsWait w);
        Awaiter await_transform(FrameWait w);
        Awaiter await_transform(UntilWait w);
        Awaiter await_transform(RoutineWait w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { if (h_) h_.destroy(); }

    Handle release() { auto h = h_; h_ = nullptr; return h; }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

}  // namespace eng
