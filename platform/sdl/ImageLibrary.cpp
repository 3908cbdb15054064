// Loading SDL2_image with dlopen.
#include "platform/sdl/ImageLibrary.h"

#include <mutex>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdl/RuntimeLibrary.h"

namespace Platform::Sdl {

namespace {

// The loaded library once started (IMG_Init), and whether its absence was reported.
struct Start {
    std::mutex mutex;
    const ImageLibrary* started = nullptr;
    bool reported = false;
};

Start& TheStart() {
    static Start s;
    return s;
}

}  // namespace

const ImageLibrary* ImageLibrary::Load(std::string& why) {
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    // Never closed: the surfaces it made are plain SDL surfaces, but a decode may still run.
    const ImageLibrary* library = RuntimeLibrary::OpenOnce<ImageLibrary>(
        "libSDL2_image-2.0.so.0", "SDL2_image",
        [](RuntimeLibrary& l, ImageLibrary& t) {
            l.Find("IMG_Init", t.Init);
            l.Find("IMG_Quit", t.Quit);
            l.Find("IMG_Load_RW", t.Load_RW);
        },
        why);
    Start& s = TheStart();
    std::lock_guard lock(s.mutex);
    if (!library) {
        if (!s.reported) Log::Warning("pictures other than PNG cannot be read: " + why);
        s.reported = true;
        return nullptr;
    }
    if (!s.started) {
        // Before any decode: starting is not safe while another thread decodes.
        library->Init(IMG_INIT_JPG);
        s.started = library;
    }
    return library;
}

void ImageLibrary::Stop() {
    Start& s = TheStart();
    std::lock_guard lock(s.mutex);
    if (!s.started) return;
    s.started->Quit();
    s.started = nullptr;
}

}  // namespace Platform::Sdl
