// Loading SDL2_image with dlopen.
#include "platform/sdl/ImageLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/engine/Log.h"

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

template <typename Fn>
bool Find(void* handle, const char* name, Fn& out, std::string& why) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out && why.empty()) why = std::string("no ") + name + " in SDL2_image";
    return out != nullptr;
}

void LoadOnce(State& s) {
    s.tried = true;
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        s.why = error ? error : "cannot load SDL2_image";
    } else {
        bool ok = true;
        ok &= Find(handle, "IMG_Init", s.library.Init, s.why);
        ok &= Find(handle, "IMG_Quit", s.library.Quit, s.why);
        ok &= Find(handle, "IMG_Load_RW", s.library.Load_RW, s.why);
        // Never closed: the surfaces it made are plain SDL surfaces, but a decode may still run.
        s.ok = ok;
    }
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
