// PNG encoding and decoding with libspng. Encoding uses fast settings (the lowest zlib level, no
// row filter): captures must be written quickly, and the files stay reasonably small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/screen/Texture.h"

namespace Platform::Sdl {

class FrameGate;

class PngCodec {
public:
    // Encodes RGBA pixels (rows top-first) as an RGB PNG, or RGBA when keepAlpha, one row at a
    // time, passing `gate` (when given) before each row. False when the image is empty or the
    // encoder fails.
    static bool Encode(const PixelImage& image, std::vector<std::uint8_t>& out,
                       bool keepAlpha = false, FrameGate* gate = nullptr);
    // Decodes a PNG file to RGBA; false when it is missing or damaged.
    static bool DecodeFile(const std::string& path, PixelImage& out);
};

}  // namespace Platform::Sdl
