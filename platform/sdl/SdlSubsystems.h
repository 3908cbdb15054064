// SDL's subsystem start and stop (SDL_InitSubSystem, SDL_QuitSubSystem) and its hints are not
// safe to use from two threads at once. The backends that may start on a worker thread while
// the window opens (audio) hold this lock around all of those calls and around everything they
// do that reads hints; the display holds it while it sets its hints and starts video.
#pragma once

#include <SDL.h>

#include <mutex>

namespace Platform::Sdl {

std::mutex& SubsystemLock();

// A subsystem that started but proved of no use (an audio driver with no device to open) is
// stopped when the program ends instead of at once: stopping an audio driver waits for its
// device-watch thread, up to a tenth of a second, which at start-up would hold up the first
// frame. Call with SubsystemLock held, in place of SDL_QuitSubSystem.
void StopAtExit(Uint32 subsystem);
// Starts SDL's event subsystem at once, kept until exit. The first SDL start connects to the
// session bus, loading its library, and a library load waits while another thread loads one: a
// start that begins worker threads loading libraries (the GL driver's warm-up) calls this first,
// so the window's video start later loads nothing.
void StartCore();
// Stops every subsystem StopAtExit kept; the program calls it once, after its backends and
// display are gone.
void StopKeptSubsystems();

}  // namespace Platform::Sdl
