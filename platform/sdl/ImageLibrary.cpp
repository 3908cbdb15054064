// Loading SDL2_image with dlopen.
#include "platform/sdl/ImageLibrary.h"

#include <mutex>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdl/RuntimeLibrary.h"

namespace Platform::Sdl {

namespace {

struct State {
    std::mutex mutex;
    bool tried = false;
    bool ok = false;
    bool started = false;
    ImageLibrary library{};
    std::string why;
};

State& Shared() {
    static State s;
    return s;
}

void LoadOnce(State& s) {
    s.tried = true;
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    RuntimeLibrary library("libSDL2_image-2.0.so.0", "SDL2_image");
    library.Find("IMG_Init", s.library.Init);
    library.Find("IMG_Quit", s.library.Quit);
    library.Find("IMG_Load_RW", s.library.Load_RW);
    // Never closed: the surfaces it made are plain SDL surfaces, but a decode may still run.
    s.ok = library.Ok();
    s.why = library.Why();
    if (!s.ok) Log::Warning("pictures other than PNG cannot be read: " + s.why);
}

}  // namespace

const ImageLibrary* ImageLibrary::Load(std::string& why) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (!s.tried) LoadOnce(s);
    why = s.why;
    if (!s.ok) return nullptr;
    if (!s.started) {
        // Before any decode: starting is not safe while another thread decodes.
        s.library.Init(IMG_INIT_JPG);
        s.started = true;
    }
    return &s.library;
}

void ImageLibrary::Stop() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (!s.started) return;
    s.library.Quit();
    s.started = false;
}

}  // namespace Platform::Sdl
