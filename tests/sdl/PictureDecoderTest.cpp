// Picture bytes to pixels: PNGs exactly as written, a JPEG through the image library loaded at
// run time, and refusals that say why.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/FrameGate.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/PngCodec.h"
#include "tests/support/Pictures.h"

namespace {

using Platform::PixelImage;
using Platform::Sdl::PictureDecoder;
using Platform::Sdl::PngCodec;

// A w×h picture with a different colour and alpha at every pixel.
PixelImage Gradient(int w, int h) {
    // Each channel follows its own formula, so swapped channels, rows or columns would show. At
    // 13x9, alpha runs from 255 down to 243, so colours multiplied by alpha would show too: red 84
    // in the last column would become 80.
    return Testing::PaintedPicture(w, h, [](int x, int y) {
        return Testing::Rgba{x * 7, y * 11, x + y, 255 - x};
    });
}

std::string Png(const PixelImage& img) {
    std::vector<std::uint8_t> bytes;
    // Alpha has to be kept, or the exact comparison of RGBA bytes could not hold. EXPECT is used
    // because ASSERT needs a function returning void.
    EXPECT_TRUE(PngCodec::Encode(img, bytes, /*keepAlpha=*/true));
    return std::string(bytes.begin(), bytes.end());
}

TEST(PictureDecoder, PngPixelsComeBackExactlyAsRgba) {
    const PixelImage img = Gradient(13, 9);
    std::string why;
    // The surface belongs to the caller, who frees it; the reason is printed if there is none.
    SDL_Surface* s = PictureDecoder::Decode(Png(img), why);
    ASSERT_TRUE(s) << why;
    EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(s->w, 13);
    ASSERT_EQ(s->h, 9);
    // Rows are compared one by one because the surface's pitch may exceed the 13 * 4 = 52 bytes of
    // pixels, while the expected rows are packed.
    for (int y = 0; y < s->h; ++y)
        EXPECT_EQ(0, std::memcmp(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                                 &img.rgba[static_cast<size_t>(y) * 13 * 4], 13 * 4))
            << "row " << y;
    SDL_FreeSurface(s);
}

TEST(PictureDecoder, JpegIsReadThroughTheImageLibrary) {
    // A flat orange JPEG, written by the image library this test links itself.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(src);
    SDL_FillRect(src, nullptr, SDL_MapRGBA(src->format, 240, 140, 40, 255));
    // The memory stream cannot grow. The raw picture is 32 * 24 * 4 = 3072 bytes, so 64 KiB leaves
    // ample room for the JPEG.
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, since its position is still needed to learn how
    // many bytes were written.
    ASSERT_EQ(IMG_SaveJPG_RW(src, out, 0, 95), 0) << SDL_GetError();
    const auto size = static_cast<size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(src);

    std::string why;
    SDL_Surface* s = PictureDecoder::Decode(std::string(buffer.data(), size), why);
    ASSERT_TRUE(s) << why;
    EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(s->w, 32);
    ASSERT_EQ(s->h, 24);
    // This is the middle pixel, row 12 and column 16. JPEG is lossy, so its colours may be off by
    // up to 6, but the format carries no alpha and the pixel must come out fully opaque.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + 12 * s->pitch + 16 * 4;
    EXPECT_NEAR(p[0], 240, 6);
    EXPECT_NEAR(p[1], 140, 6);
    EXPECT_NEAR(p[2], 40, 6);
    EXPECT_EQ(p[3], 255);
    SDL_FreeSurface(s);
}

TEST(PictureDecoder, RefusesWhatItCannotReadAndSaysWhy) {
    const std::string png = Png(Gradient(16, 16));
    // The cuts leave the PNG signature whole, so these inputs are taken for PNGs and must fail
    // later. A width of 8193 is one past the limit named in its case.
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;  // a part of the reason
    } cases[] = {
        {"a PNG cut short", png.substr(0, png.size() / 2), "PNG"},
        {"a PNG signature and nothing after it", png.substr(0, 8), "PNG"},
        {"a PNG wider than 8192 pixels", Png(Gradient(8193, 1)), "PNG"},
        {"text", "not a picture at all", ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        std::string why;
        SDL_Surface* s = PictureDecoder::Decode(c.bytes, why);
        // EXPECT lets the remaining cases run after a failure, and a surface returned by mistake
        // is still freed.
        EXPECT_FALSE(s) << c.what;
        if (s) SDL_FreeSurface(s);
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

// Decoded a row at a time between passes of a gate (as a capture's worker loads pictures), a
// PNG gives the same pixels as decoded whole, and a damaged one is refused the same way.
TEST(PictureDecoder, RowByRowDecodeThroughAGateMatchesTheWholeDecode) {
    // Without alpha the file holds three channels, yet the output buffer has four bytes per pixel,
    // so this case covers the filling in of the fourth.
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(PngCodec::Encode(Gradient(31, 17), rgb, /*keepAlpha=*/false));
    const std::string rgba = Png(Gradient(20, 40));
    struct Case {
        const char* what;
        std::string bytes;
        bool readable;
    } cases[] = {
        {"RGBA", rgba, true},
        {"RGB", std::string(rgb.begin(), rgb.end()), true},
        {"cut short", rgba.substr(0, rgba.size() * 2 / 3), false},
    };
    // The gate stays open throughout, so passes do not wait and the two decodes differ only in
    // being given a passage or not.
    Platform::Sdl::FrameGate gate;
    for (const Case& c : cases) {
        auto decode = [&](Platform::Sdl::FrameGate::Passage* passage, PixelImage& out) {
            std::string why;
            const bool ok = PngCodec::Decode(
                c.bytes.data(), c.bytes.size(),
                [&out](int width, int height) {
                    // The decoder reports the size first and then writes into the buffer returned
                    // here, so the vector must not be resized until Decode returns. 31x17 needs 31
                    // * 17 * 4 = 2108 bytes.
                    out.width = width;
                    out.height = height;
                    out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
                    return out.rgba.data();
                },
                why, passage);
            // Success must leave the reason empty and failure must fill it, with or without a
            // passage.
            EXPECT_EQ(ok, why.empty()) << c.what << ": " << why;
            return ok;
        };
        PixelImage whole, rows;
        Platform::Sdl::FrameGate::Passage passage(&gate);
        EXPECT_EQ(decode(nullptr, whole), c.readable) << c.what;
        EXPECT_EQ(decode(&passage, rows), c.readable) << c.what;
        // After a refusal the buffers may be partly filled, so pixels are compared just for
        // readable input.
        if (c.readable) {
            EXPECT_EQ(rows.width, whole.width) << c.what;
            EXPECT_EQ(rows.rgba, whole.rgba) << c.what;
        }
    }
}

}  // namespace
