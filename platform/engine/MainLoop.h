// Delivers a local stand-in's asynchronous results on the main loop after a settable real-time
// delay, the way a remote service's callbacks arrive: never inside the call that asked, and
// always between frames' updates on the main thread. (Results without a delay, or from a worker
// thread, go through MainThread::Post.)
#pragma once

#include <functional>

namespace Platform {

class MainLoop {
public:
    // Runs `fn` on the main loop once `delaySeconds` of real time have passed (the next frame
    // at the earliest). Without a running engine there is no main loop: the call is dropped
    // with a warning.
    static void Post(float delaySeconds, std::function<void()> fn);
};

}  // namespace Platform
