// The one lock around SDL's subsystem start and stop, and the subsystems kept until exit.
#include "platform/sdl/SdlSubsystems.h"

#include <vector>

namespace Platform::Sdl {

namespace {
// Guarded by SubsystemLock.
std::vector<Uint32>& Kept() {
    static std::vector<Uint32> kept;
    return kept;
}
}  // namespace

std::mutex& SubsystemLock() {
    static std::mutex lock;
    return lock;
}

void StopAtExit(Uint32 subsystem) {
    Kept().push_back(subsystem);
}

void StartCore() {
    std::lock_guard lock(SubsystemLock());
    // The game handles SIGINT itself (and turns it into a quit); SDL must not replace that.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) StopAtExit(SDL_INIT_EVENTS);
}

void StopKeptSubsystems() {
    std::lock_guard lock(SubsystemLock());
    for (Uint32 subsystem : Kept()) SDL_QuitSubSystem(subsystem);
    Kept().clear();
}

}  // namespace Platform::Sdl
