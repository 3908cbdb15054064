// PNG by its signature to PngCodec, the rest to SDL_image.
#include "platform/sdl/PictureDecoder.h"

#include <SDL.h>

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/PngCodec.h"

namespace Platform::Sdl {

namespace {

// The surface is made inside the callback, once the PNG's header has given the size, so the rows
// are decoded straight into it without a second buffer.
SDL_Surface* DecodePng(const std::string& bytes, std::string& why) {
    SDL_Surface* surface = nullptr;
    const bool ok = PngCodec::Decode(
        bytes.data(), bytes.size(),
        [&surface](int width, int height) -> std::uint8_t* {
            surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            // Rows are written back to back: a 32-bit row never needs padding.
            if (!surface || surface->pitch != width * 4) return nullptr;
            return static_cast<std::uint8_t*>(surface->pixels);
        },
        why);
    // The decode can fail after the callback made the surface, on a damaged row or an unexpected
    // pitch, so it is freed here.
    if (!ok) {
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

SDL_Surface* DecodeOther(const std::string& bytes, std::string& why) {
    const ImageLibrary* image = ImageLibrary::Load(why);
    if (!image) {
        why = "no reader for this kind of picture (" + why + ")";
        return nullptr;
    }
    // The final 1 makes SDL_image close the memory stream, even when loading fails.
    SDL_Surface* loaded =
        image->Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // One message covers a failed load and a failed conversion; it is read before the next SDL
    // call can replace it.
    if (!rgba) why = SDL_GetError();
    if (loaded) SDL_FreeSurface(loaded);
    return rgba;
}

}  // namespace

SDL_Surface* PictureDecoder::Decode(const std::string& bytes, std::string& why) {
    // Fewer than eight bytes never count as a PNG, so empty input takes the SDL_image path.
    if (PngCodec::IsPng(bytes.data(), bytes.size())) return DecodePng(bytes, why);
    return DecodeOther(bytes, why);
}

}  // namespace Platform::Sdl
