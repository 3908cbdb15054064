// libspng glue.
#include "platform/sdl/PngCodec.h"

#include <cstring>
#include <memory>

#include <spng.h>

#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

namespace Platform::Sdl {

namespace {
// Lets each early return below free the libspng context by itself.
struct CtxDeleter {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using Ctx = std::unique_ptr<spng_ctx, CtxDeleter>;
// A picture at this limit on both sides takes 8192 * 8192 * 4 = 268,435,456 bytes as RGBA.
constexpr std::uint32_t kMaxSide = 8192;
}  // namespace

// `out` is assigned only at the very end, so a failed encode leaves its old contents in place.
bool PngCodec::Encode(const PixelImage& image, std::vector<std::uint8_t>& out, bool keepAlpha,
                      FrameGate::Passage* passage) {
    // A negative side wraps to a huge value here, but the next line rejects it before the product
    // is used.
    size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < pixels * 4) return false;
    Ctx ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return false;
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    // No row filter: on flat pastel art, zlib's fastest level finds the repeats in the raw rows
    // about as well as after filtering, and skipping the filter pass halves the time.
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(image.width);
    ihdr.height = static_cast<uint32_t>(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = keepAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    if (spng_set_ihdr(ctx.get(), &ihdr) != 0) return false;
    // No pixels are passed yet: this call only starts a progressive encode, and the finalize flag
    // has the end of the file written after the last row.
    if (spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG,
                          SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) != 0)
        return false;
    // Row by row: an RGB row is made from the RGBA one on the way.
    const size_t width = static_cast<size_t>(image.width);
    std::vector<std::uint8_t> rgb(keepAlpha ? 0 : width * 3);
    for (int y = 0; y < image.height; ++y) {
        if (passage) passage->Pass();
        const std::uint8_t* src = image.rgba.data() + static_cast<size_t>(y) * width * 4;
        const void* row = src;
        size_t length = width * 4;
        if (!keepAlpha) {
            for (size_t x = 0; x < width; ++x) {
                // Alpha is dropped, not blended: for x = 2, source bytes 8, 9 and 10 go to 6, 7
                // and 8, and byte 11 is skipped.
                rgb[x * 3] = src[x * 4];
                rgb[x * 3 + 1] = src[x * 4 + 1];
                rgb[x * 3 + 2] = src[x * 4 + 2];
            }
            row = rgb.data();
            length = rgb.size();
        }
        const int result = spng_encode_row(ctx.get(), row, length);
        // The last row ends the image.
        if (result != 0 && !(result == SPNG_EOI && y == image.height - 1)) return false;
    }
    size_t length = 0;
    int error = 0;
    // The buffer now belongs to the caller, not the context, hence the free once it is copied.
    void* png = spng_get_png_buffer(ctx.get(), &length, &error);
    if (!png || error) return false;
    auto* bytes = static_cast<std::uint8_t*>(png);
    out.assign(bytes, bytes + length);
    free(png);
    return true;
}

bool PngCodec::IsPng(const void* bytes, size_t size) {
    // Only the eight signature bytes are compared, not the literal's closing zero; the size test
    // comes first so that a shorter buffer is never read past its end.
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    return size >= 8 && std::memcmp(bytes, kSignature, 8) == 0;
}

// `pixelsFor` is called at most once, after the header is accepted, and must return room for width
// * height * 4 bytes with no gaps between rows. A failure after that can leave some rows written.
bool PngCodec::Decode(const void* bytes, size_t size, const PixelsFor& pixelsFor, std::string& why,
                      FrameGate::Passage* passage) {
    Ctx ctx(spng_ctx_new(0));
    if (!ctx) {
        why = "out of memory";
        return false;
    }
    // A picture is never larger than a capture can be; a header claiming more is hostile.
    spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
    // At most 4 MB for a single chunk and 16 MB for the chunks kept in memory together.
    spng_set_chunk_limits(ctx.get(), 4 * 1024 * 1024, 16 * 1024 * 1024);
    // The context reads from the caller's bytes, so they must stay in place until decoding ends.
    spng_set_png_buffer(ctx.get(), bytes, size);
    spng_ihdr ihdr{};
    size_t length = 0;
    int result = spng_get_ihdr(ctx.get(), &ihdr);
    if (result == 0) result = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &length);
    if (result != 0) {
        why = std::string("not a readable PNG (") + spng_strerror(result) + ")";
        return false;
    }
    std::uint8_t* pixels = pixelsFor(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
    if (!pixels) {
        why = "no room for the pixels";
        return false;
    }
    // Interlaced rows arrive in several passes rather than once each from top to bottom, so such a
    // picture is decoded in one call, without stops at the passage.
    if (!passage || ihdr.interlace_method != SPNG_INTERLACE_NONE) {
        result = spng_decode_image(ctx.get(), pixels, length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    } else {
        result = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8,
                                   SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
        // The bytes of one RGBA row: a 100 x 50 picture gives 20000 / 50 = 400.
        const size_t row = length / ihdr.height;
        for (std::uint32_t y = 0; result == 0 && y < ihdr.height; ++y) {
            passage->Pass();
            result = spng_decode_row(ctx.get(), pixels + y * row, row);
            // The last row ends the image.
            if (result == SPNG_EOI && y == ihdr.height - 1) result = 0;
        }
    }
    if (result != 0) {
        why = std::string("a damaged PNG (") + spng_strerror(result) + ")";
        return false;
    }
    return true;
}

bool PngCodec::DecodeFile(const std::string& path, PixelImage& out) {
    std::optional<std::string> bytes = FileReader::ReadOrWarn(path, EFileKind::Picture, "");
    if (!bytes || bytes->empty()) return false;
    std::string why;
    const bool ok = Decode(
        bytes->data(), bytes->size(),
        [&out](int width, int height) {
            out.width = width;
            out.height = height;
            // Sized before the pointer is taken, since growing the vector can move its storage.
            out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            return out.rgba.data();
        },
        why);
    // The version rises only for a complete decode, although a failed one may already have changed
    // the size and pixels.
    if (ok) ++out.version;
    return ok;
}

}  // namespace Platform::Sdl
