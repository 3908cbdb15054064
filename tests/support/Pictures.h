// Pictures in tests: the offscreen display the picture tests draw into, the pixel at a screen
// point (origin at the bottom-left, the screen's convention), keeping a picture in the
// CAKEDAY_TEST_PICTURES folder to be looked at, and painted pictures written as PNG files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Capture.h"
#include "platform/Fonts.h"
#include "platform/Math.h"
#include "platform/engine/Files.h"
#include "platform/engine/screen/Texture.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlCapture.h"
#include "platform/sdl/SdlFonts.h"

namespace Testing {

// A pixel's channels, 0-255.
struct Rgba {
    int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& os, Rgba p) {
    return os << "rgba(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// The pixel `x` from the left and `yFromBottom` from the bottom of a picture whose rows are
// stored top-first.
inline Rgba PixelAt(const Platform::PixelImage& img, int x, int yFromBottom) {
    int row = img.height - 1 - yFromBottom;
    const std::uint8_t* p = &img.rgba[(static_cast<size_t>(row) * static_cast<size_t>(img.width) +
                                       static_cast<size_t>(x)) *
                                      4];
    return {p[0], p[1], p[2], p[3]};
}

// The colour (channels 0-1) of the pixel holding a screen point.
inline Platform::Color ColorAt(const Platform::PixelImage& img, Platform::Vector2 screen) {
    Rgba p = PixelAt(img, static_cast<int>(screen.x), static_cast<int>(screen.y));
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

// The headless display at width×height pixels, drawing only when asked, with the SDL font and
// capture backends installed (as the game's headless run has them); null when the machine has
// no offscreen video driver.
inline std::unique_ptr<Platform::Sdl::Display> OpenOffscreenDisplay(int width = 540,
                                                                    int height = 960) {
    Platform::Sdl::DisplayOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.renderEveryFrame = false;
    auto display = Platform::Sdl::Display::Open(options);
    if (display) {
        Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
        Platform::Capture::Install(std::make_unique<Platform::Sdl::SdlCapture>());
    }
    return display;
}

// Writes the current frame as `fileName` in the CAKEDAY_TEST_PICTURES folder when that is set.
inline void KeepPicture(Platform::Sdl::Display& display, const std::string& fileName) {
    if (const char* folder = std::getenv("CAKEDAY_TEST_PICTURES"))
        display.WriteScreenshot(std::string(folder) + "/" + fileName);
}

// A w×h picture (rows stored top-first) whose pixel `x` from the left and `y` from the top is
// `colour(x, y)`, each channel taken modulo 256.
inline Platform::PixelImage PaintedPicture(int w, int h,
                                           const std::function<Rgba(int x, int y)>& colour) {
    Platform::PixelImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = colour(x, y);
            auto* p = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) +
                                 static_cast<size_t>(x)) *
                                4];
            p[0] = static_cast<std::uint8_t>(c.r), p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b), p[3] = static_cast<std::uint8_t>(c.a);
        }
    return img;
}

// Writes `img` as a PNG file at `path`, making its folder first; returns the path.
inline std::string WritePng(const std::string& path, const Platform::PixelImage& img) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(Platform::Sdl::PngCodec::Encode(img, bytes));
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    EXPECT_TRUE(Platform::Files::WriteAtomic(path, bytes.data(), bytes.size()));
    return path;
}

}  // namespace Testing
