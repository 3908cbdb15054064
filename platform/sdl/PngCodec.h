// PNG encoding and decoding with libspng. Encoding uses fast settings (the lowest zlib level, no
// row filter): captures must be written quickly, and the files stay reasonably small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/screen/Texture.h"

namespace Platform::Sdl {

class PngCodec {
public:
    // Encodes RGBA pixels (rows top-first) as an RGB PNG, or RGBA when keepAlpha. False when
    // the image is empty or the encoder fails.
    static bool Encode(const PixelImage& image, std::vector<std::uint8_t>& out,
                       bool keepAlpha = false);
    // Decodes a PNG file to RGBA; false when it is missing or damaged.
    static bool DecodeFile(const std::string& path, PixelImage& out);
};

}  // namespace Platform::Sdl
