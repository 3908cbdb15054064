// The font provider on SDL_ttf: fonts opened once per file and pixel size from the asset
// folder, glyphs rendered on first use into one growing atlas per font and size. SDL_ttf is
// loaded and started when the first font is opened (the first frame draws no text); it needs no
// display, so text lays out in headless tests too.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/Fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform::Sdl {

struct TtfLibrary;

class SdlFonts : public IFontProvider {
public:
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool Metrics(const std::string& fontPath, int pixelSize, FontMetrics& out) override;
    bool Glyph(const std::string& fontPath, int pixelSize, char32_t codepoint,
               GlyphInfo& out) override;
    float Kerning(const std::string& fontPath, int pixelSize, char32_t left,
                  char32_t right) override;
    std::shared_ptr<const PixelImage> Atlas(const std::string& fontPath, int pixelSize) override;

private:
    struct CachedGlyph {
        float advance = 0;
        Rect box;
        int x = 0, y = 0, w = 0, h = 0;  // place in the atlas, pixels
        bool hasInk = false;
    };
    struct Face {
        TTF_Font* font = nullptr;
        FontMetrics metrics;
        std::shared_ptr<PixelImage> atlas;
        std::map<char32_t, CachedGlyph> glyphs;
        int shelfX = 1, shelfY = 1, shelfHeight = 0;
    };
    Face* FaceFor(const std::string& fontPath, int pixelSize);
    const CachedGlyph* GlyphFor(Face& face, char32_t codepoint);
    bool Pack(Face& face, int w, int h, int& x, int& y);
    // Loads and starts the font library on the first call; false when it is not there.
    bool Start();

    bool started = false;
    const TtfLibrary* ttf = nullptr;  // null until started, and when the library is missing
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    std::set<std::string> failedFonts;
};

}  // namespace Platform::Sdl
