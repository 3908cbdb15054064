// Calls handed back to the main thread: a service's result posted from anywhere (a worker
// thread included) runs at the end of the frame after the one it was posted in at the latest,
// in posting order, on the engine that was running when it was posted. Posts for an engine that
// has gone are dropped.
#pragma once

#include <functional>

namespace Platform {

class MainThread {
public:
    // From the main thread or any other. Dropped (with a warning) when no engine runs.
    static void Post(std::function<void()> fn);
    // Runs what is due now (the engine's end-of-frame hook does this each frame).
    static void Drain();
};

}  // namespace Platform
