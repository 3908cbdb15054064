// How a background thread shares the processors with the game's threads (the capture's drawing
// threads use it): a nice value, or only the processor time that nothing else wants.
#pragma once

namespace Platform::Sdl {

struct ThreadPriority {
    int niceness = 0;       // 0-19; higher leaves more of a busy processor to others
    bool idleOnly = false;  // runs only on processors no other thread wants (Linux SCHED_IDLE)

    // Without privileges a thread can only step further back, so a priority is applied only
    // when it yields more than the one a thread already has.
    bool YieldsMoreThan(const ThreadPriority& other) const {
        if (idleOnly != other.idleOnly) return idleOnly;
        return niceness > other.niceness;
    }
};

// Gives the calling thread `priority` where the system keeps one per thread (Linux); elsewhere
// it changes nothing, which only costs the game some frame time while background work runs.
void SetThreadPriority(const ThreadPriority& priority);

}  // namespace Platform::Sdl
