// The one lock around SDL's subsystem start and stop.
#include "platform/sdl/SdlSubsystems.h"

namespace Platform::Sdl {

std::mutex& SubsystemLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace Platform::Sdl
