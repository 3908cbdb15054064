// SDL2_image opened at run time. Linked at build time, it and the dozen libraries it pulls in
// (libpng, libjpeg, libtiff and its codecs, libwebp) would load and relocate at every exec
// before main; PNG pictures are decoded with libspng (PngCodec), so SDL_image is only needed
// for a JPEG (an imported photo) and loads, on the thread that first asks, when one is read.
// The calls keep SDL_image's own names and types; its errors are SDL's (SDL_GetError).
#pragma once

#include <SDL_image.h>

#include <string>

namespace Platform::Sdl {

struct ImageLibrary {
    decltype(&::IMG_Init) Init;
    decltype(&::IMG_Quit) Quit;
    decltype(&::IMG_Load_RW) Load_RW;

    // The library, loaded and started (IMG_Init) on the first call from any thread (later calls
    // wait for it, and start it again after Stop); null, with the reason in `why`, when it or
    // one of its functions is missing.
    static const ImageLibrary* Load(std::string& why);
    // Stops the library (IMG_Quit) when it was loaded and started; loads nothing.
    static void Stop();
};

}  // namespace Platform::Sdl
