// PNG encoding and decoding with libspng. Encoding uses fast settings (the lowest zlib level, no
// row filter): captures must be written quickly, and the files stay reasonably small.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/screen/Texture.h"
#include "platform/sdl/FrameGate.h"

namespace Platform::Sdl {

class PngCodec {
public:
    // Encodes RGBA pixels (rows top-first) as an RGB PNG, or RGBA when keepAlpha, one row at a
    // time, passing `passage` (when given) before each row. False when the image is empty or
    // the encoder fails.
    static bool Encode(const PixelImage& image, std::vector<std::uint8_t>& out,
                       bool keepAlpha = false, FrameGate::Passage* passage = nullptr);
    // Where a decode writes its pixels: width × height RGBA pixels, rows top-first, no gaps; null
    // stops the decode.
    using PixelsFor = std::function<std::uint8_t*(int width, int height)>;
    // Decodes PNG bytes to RGBA into what `pixelsFor` hands out; false, with the reason in
    // `why`, when they are damaged or claim more than 8192 pixels a side. With a `passage`, a
    // picture that is not interlaced is decoded a row at a time, passing it before each row.
    static bool Decode(const void* bytes, size_t size, const PixelsFor& pixelsFor, std::string& why,
                       FrameGate::Passage* passage = nullptr);
    // Whether the bytes start with the PNG signature.
    static bool IsPng(const void* bytes, size_t size);
    // Decodes a PNG file to RGBA; false when it is missing or damaged.
    static bool DecodeFile(const std::string& path, PixelImage& out);
};

}  // namespace Platform::Sdl
