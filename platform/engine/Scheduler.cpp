// Routine and timer stepping.
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {
// Frame times are sums of float steps; a wait of exactly n frames must not slip by one.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : _routines) DestroyChain(e.root);
}

// The links to children live inside the frames, so the whole chain is collected before any frame
// is destroyed. The innermost goes first, as a child may still refer to its parent's locals.
void Scheduler::DestroyChain(Routine::Handle root) {
    std::vector<Routine::Handle> chain;
    for (auto h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

// Returns 0 for an invalid routine; real ids start at 1 and share their counter with timers. A
// routine that finishes in its first segment still returns its id, though its entry is already
// gone.
int Scheduler::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    int id = ++_nextId;
    _routines.push_back({id, owner, routine.Release()});
    // Run the first segment now. Entries are only erased when no step is running, so the index
    // stays valid even if the routine starts others.
    ++_running;
    size_t index = _routines.size() - 1;
    // Forced, so the first segment runs without any wait being tested.
    if (!Step(index, false, true)) _routines[index].dead = true;
    --_running;
    Compact();
    return id;
}

void Scheduler::StopRoutine(int id) {
    for (auto& e : _routines)
        if (e.id == id) e.dead = true;
    // While something is running the entry is only marked: destroying the frame of a routine that
    // is stopping itself would pull it from under the running code. The outermost step compacts
    // later.
    if (_running == 0) Compact();
}

int Scheduler::AddTimer(Component* owner, std::function<void()> fn, float delay, float rate,
                        bool repeat, std::string name) {
    int id = ++_nextId;
    // The first call is due after `delay`, and at the earliest in the next Tick pass over the
    // timers, even with a delay of 0.
    _timers.push_back(
        {id, owner, std::move(name), std::move(fn), Time::TimeSinceStart() + delay, rate, repeat});
    return id;
}

// A null name matches all of the owner's timers.
void Scheduler::CancelTimers(Component* owner, const std::string* name) {
    for (auto& t : _timers)
        if (t.owner == owner && (!name || t.name == *name)) t.dead = true;
    if (_running == 0) Compact();
}

void Scheduler::CancelTimer(int id) {
    for (auto& t : _timers)
        if (t.id == id) t.dead = true;
    if (_running == 0) Compact();
}

bool Scheduler::HasTimer(const Component* owner, const std::string* name) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const Timer& t) {
        return !t.dead && t.owner == owner && (!name || t.name == *name);
    });
}

void Scheduler::StopAll(Component* owner) {
    for (auto& e : _routines)
        if (e.owner == owner) e.dead = true;
    for (auto& t : _timers)
        if (t.owner == owner) t.dead = true;
    if (_running == 0) Compact();
}

bool Scheduler::Step(size_t index, bool endOfFrame, bool force) {
    std::vector<Routine::Handle> stack;
    // Only the innermost routine holds the wait that matters; its ancestors are suspended until it
    // finishes.
    for (auto h = _routines[index].root; h; h = h.promise().child) stack.push_back(h);
    Routine::Handle h = stack.back();
    auto& p = h.promise();
    if (!force) {
        bool ready = false;
        switch (p.wait) {
            case EWait::NextFrame:
                ready = !endOfFrame;
                break;
            case EWait::Seconds:
                // With `until` at 1.0, a summed time of 0.999995 already counts as due, because
                // the epsilon lifts it to 1.000005.
                ready = !endOfFrame && Time::TimeSinceStart() + kTimeEpsilon >= p.until;
                break;
            case EWait::RealtimeSeconds:
                ready = !endOfFrame && Time::RealtimeSinceStartup() + kTimeEpsilon >= p.until;
                break;
            case EWait::EndOfFrame:
                ready = endOfFrame;
                break;
            case EWait::Until:
                // An empty predicate counts as met.
                ready = !endOfFrame && (!p.predicate || p.predicate());
                break;
            case EWait::Child:
                ready = false;
                break;
        }
        // True means the entry lives on, not that it was resumed.
        if (!ready) return true;
    }
    // Dropped before resuming, so the old condition and its captures do not outlive the wait, and
    // a new one set by the routine is kept.
    p.predicate = nullptr;
    h.resume();
    // A finished child hands control back to its parent, which goes straight on.
    while (h.done()) {
        // An error ends the whole chain: it is logged, and the waiting parents are not resumed.
        // Their frames stay until Compact destroys them.
        if (auto error = h.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                Log::Error(std::string("routine stopped by an error: ") + ex.what());
            } catch (...) {
                Log::Error("routine stopped by an unknown error");
            }
            return false;
        }
        stack.pop_back();
        // The entry is looked up by index again because the resumed code may have grown the
        // vector. On this return the finished frame is left in place for DestroyChain.
        if (stack.empty() || _routines[index].dead) return false;
        h.destroy();
        h = stack.back();
        // Unlinked before the parent runs, or DestroyChain would later follow a handle to a
        // destroyed frame.
        h.promise().child = {};
        h.resume();
    }
    return true;
}

void Scheduler::Tick() {
    ++_running;
    // Timers added by a callback lie beyond this count and wait for the next Tick.
    size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        if (_timers[i].dead || Time::TimeSinceStart() + kTimeEpsilon < _timers[i].next) continue;
        if (_timers[i].repeat) {
            // Counted from the due time rather than from now, so lateness does not build up: a
            // timer due at 1.0 with rate 0.5 that fires at 1.02 is next due at 1.5. It fires at
            // most once per Tick. Without a positive rate it moves on by the frame's length.
            _timers[i].next += _timers[i].rate > 0 ? _timers[i].rate : Time::DeltaTime();
        } else {
            // Marked before the call, so HasTimer no longer reports it from inside its own
            // callback.
            _timers[i].dead = true;
        }
        auto fn = _timers[i].fn;  // the vector may grow while it runs
        fn();
    }
    // Counted after the timers, so routines started by their callbacks are included.
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        if (_routines[i].dead) continue;
        if (!Step(i, false, false)) _routines[i].dead = true;
    }
    --_running;
    Compact();
}

void Scheduler::TickEndOfFrame() {
    ++_running;
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        if (_routines[i].dead) continue;
        // A routine that reached an end-of-frame wait during this frame's Tick resumes here in the
        // same frame; others are passed over.
        Routine::Handle h = _routines[i].root;
        while (h.promise().child) h = h.promise().child;
        if (h.promise().wait != EWait::EndOfFrame) continue;
        if (!Step(i, true, false)) _routines[i].dead = true;
    }
    --_running;
    Compact();
}

// Runs only at depth 0, when no index or frame is in use by a step.
void Scheduler::Compact() {
    if (_running > 0) return;
    for (auto& e : _routines)
        if (e.dead && e.root) {
            DestroyChain(e.root);
            e.root = {};
        }
    std::erase_if(_routines, [](const RoutineEntry& e) { return e.dead; });
    std::erase_if(_timers, [](const Timer& t) { return t.dead; });
}

// Stopped entries can linger until Compact, so they are left out.
size_t Scheduler::RoutineCount() const {
    return static_cast<size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](auto& e) { return !e.dead; }));
}

}  // namespace Platform
