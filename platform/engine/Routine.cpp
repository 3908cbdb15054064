// Awaitables of routines.
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"

namespace Platform {

bool Routine::await_suspend(Handle parent) {
    // Run the child at once up to its first wait, as a routine started directly would.
    _handle.resume();
    if (_handle.done()) {
        auto error = _handle.promise().error;
        Reset();
        if (error) std::rethrow_exception(error);
        return false;  // finished without waiting: the parent goes straight on
    }
    parent.promise().wait = EWait::Child;
    parent.promise().child = Release();
    return true;
}

void RoutineDetail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.predicate = std::move(predicate);
    if (kind == EWait::Seconds) p.until = Time::TimeSinceStart() + amount;
    if (kind == EWait::RealtimeSeconds) p.until = Time::RealtimeSinceStartup() + amount;
}

RoutineDetail::WaitAwaiter WaitForSeconds(float seconds) {
    return {EWait::Seconds, seconds, {}};
}
RoutineDetail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {EWait::RealtimeSeconds, seconds, {}};
}
RoutineDetail::WaitAwaiter NextFrame() {
    return {EWait::NextFrame, 0, {}};
}
RoutineDetail::WaitAwaiter EndOfFrame() {
    return {EWait::EndOfFrame, 0, {}};
}
RoutineDetail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {EWait::Until, 0, std::move(predicate)};
}
RoutineDetail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {EWait::Until, 0, [p = std::move(predicate)] { return !p(); }};
}

}  // namespace Platform
