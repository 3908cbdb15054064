// Picture file bytes to pixels, on any thread: PNGs (every picture the game ships and writes)
// with libspng, anything else (an imported JPEG photo) through SDL_image, which is loaded only
// when such a picture is first read.
#pragma once

#include <string>

struct SDL_Surface;

namespace Platform::Sdl {

class PictureDecoder {
public:
    // An RGBA32 surface the caller owns; null, with the reason in `why`, when the bytes are no
    // picture, damaged, a PNG claiming more than 8192 pixels a side, or of a kind that cannot
    // be read here.
    static SDL_Surface* Decode(const std::string& bytes, std::string& why);
};

}  // namespace Platform::Sdl
