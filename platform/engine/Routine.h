// Routines: C++20 coroutines that a component runs over several frames.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);   // scaled game time
//       co_await NextFrame();
//       co_await Fade();                 // runs a nested routine to its end
//   }
//   StartRoutine(Blink());
//
// A routine starts at once and runs up to its first wait. It is stopped (its frame destroyed)
// when its owner is destroyed or deactivated, or by StopRoutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Platform {

enum class EWait { NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Until, Child };

class Routine {
public:
    struct promise_type {
        EWait wait = EWait::NextFrame;
        double until = 0;                 // time to wake for Seconds / RealtimeSeconds
        std::function<bool()> predicate;  // for Until: wake when it returns true
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it as a child: the parent continues when the child has finished.
    bool await_ready() const noexcept { return !_handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace RoutineDetail {
struct WaitAwaiter {
    EWait kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

// Waits this many seconds of scaled game time (0 or less: until the next frame).
RoutineDetail::WaitAwaiter WaitForSeconds(float seconds);
// Waits this many seconds of real time, whatever the time scale.
RoutineDetail::WaitAwaiter WaitForSecondsRealtime(float seconds);
RoutineDetail::WaitAwaiter NextFrame();
// Waits until after this frame has been drawn.
RoutineDetail::WaitAwaiter EndOfFrame();
// Waits until the predicate returns true (checked once per frame, first in the next frame).
RoutineDetail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
RoutineDetail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace Platform
