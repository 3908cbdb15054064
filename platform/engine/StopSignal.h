// SIGTERM and SIGINT end the game promptly. The first signal asks for a normal end: the engine
// reports QuitRequested, the frame loop stops and the game saves and quits, and long loops inside
// a frame (fixed steps, folder sweeps, event-log reads) stop early when they see Requested(). If
// the game has not ended `graceSeconds` later (a frame or a save stuck), or a second signal
// comes, the process exits at once with 128 + the signal's number.
#pragma once

namespace Platform {

class StopSignal {
public:
    static void Install(unsigned graceSeconds = 5);
    // True once a stop signal came (or Request was called). Safe from any thread.
    static bool Requested();
    // What the first signal does, without the grace timer (tests).
    static void Request();
    static void Reset();
};

}  // namespace Platform
