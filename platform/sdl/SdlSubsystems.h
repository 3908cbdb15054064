// SDL's subsystem start and stop (SDL_InitSubSystem, SDL_QuitSubSystem) and its hints are not
// safe to use from two threads at once. The backends that may start on a worker thread while
// the window opens (audio) hold this lock around all of those calls and around everything they
// do that reads hints; the display holds it while it sets its hints and starts video.
#pragma once

#include <mutex>

namespace Platform::Sdl {

std::mutex& SubsystemLock();

}  // namespace Platform::Sdl
