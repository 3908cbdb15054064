// Opening links through SDL.
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace Platform::Sdl {

void SdlUrlOpener::OpenURL(const std::string& url, std::function<void(bool)> done) {
    // True means only that SDL passed the link on, not that a page loaded.
    bool ok = SDL_OpenURL(url.c_str()) == 0;
    if (!ok)
        Log::Warning(std::string("UrlOpener: the desktop could not open the link: ") +
                     SDL_GetError());
    // Captures copies, since the caller's arguments may be gone when the task runs.
    if (done) MainThread::Post([done, ok] { done(ok); });
}

}  // namespace Platform::Sdl
