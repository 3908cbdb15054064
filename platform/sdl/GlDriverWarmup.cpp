// The GL driver's warm-up: EGL is opened at run time (dlopen), so the game neither links it nor
// needs it.
#include "platform/sdl/GlDriverWarmup.h"

#include <dlfcn.h>

#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"

namespace Platform::Sdl {

namespace {

// The few EGL names used, as the EGL headers define them.
using EGLDisplay = void*;
using EGLBoolean = unsigned int;
using EGLint = std::int32_t;
using EGLenum = unsigned int;
constexpr EGLenum kPlatformSurfacelessMesa = 0x31DD;
using GetProcAddressFn = void* (*)(const char*);
using GetPlatformDisplayFn = EGLDisplay (*)(EGLenum, void*, const EGLint*);
using InitializeFn = EGLBoolean (*)(EGLDisplay, EGLint*, EGLint*);
using TerminateFn = EGLBoolean (*)(EGLDisplay);

struct Warmup {
    std::mutex mutex;
    std::thread worker;
    bool begun = false;
    EGLDisplay display = nullptr;
    TerminateFn terminate = nullptr;
};

Warmup& State() {
    static Warmup w;
    return w;
}

// Worker: opens and initialises a surfaceless EGL display, which loads and starts the driver.
void Run(Warmup& w) {
    void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    auto getProc = reinterpret_cast<GetProcAddressFn>(dlsym(library, "eglGetProcAddress"));
    auto initialize = reinterpret_cast<InitializeFn>(dlsym(library, "eglInitialize"));
    auto terminate = reinterpret_cast<TerminateFn>(dlsym(library, "eglTerminate"));
    GetPlatformDisplayFn getDisplay =
        getProc ? reinterpret_cast<GetPlatformDisplayFn>(getProc("eglGetPlatformDisplayEXT"))
                : nullptr;
    EGLDisplay display = nullptr;
    if (getDisplay && initialize && terminate) {
        display = getDisplay(kPlatformSurfacelessMesa, nullptr, nullptr);
        EGLint major = 0, minor = 0;
        if (display && !initialize(display, &major, &minor)) display = nullptr;
    }
    std::lock_guard lock(w.mutex);
    w.display = display;
    w.terminate = terminate;
}

}  // namespace

void GlDriverWarmup::Begin() {
    Warmup& w = State();
    std::lock_guard lock(w.mutex);
    if (w.begun) return;
    w.begun = true;
    w.worker = std::thread([&w] { Run(w); });
}

void GlDriverWarmup::End() {
    Warmup& w = State();
    if (w.worker.joinable()) w.worker.join();
    std::lock_guard lock(w.mutex);
    if (w.display && w.terminate) w.terminate(w.display);
    if (!w.display && w.begun) Log::Debug("gl warm-up: no surfaceless EGL display here");
    // libEGL stays loaded (never closed): the driver it started is the one SDL's context uses.
    w.display = nullptr;
}

}  // namespace Platform::Sdl
