// Font metrics and glyph pictures for text layout, behind an interface so the screen model
// stays free of any font library. cmd/ installs the backend (SDL_ttf; it needs no display);
// without one, text lays out empty and says so once in the log.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Service.h"
#include "platform/engine/screen/Texture.h"

namespace Platform {

// Line metrics in pixels at the requested pixel size.
struct FontMetrics {
    float ascent = 0;    // baseline to the top of the line (positive)
    float descent = 0;   // baseline to the bottom of the line (negative)
    float lineSkip = 0;  // baseline to baseline
};

// One glyph at a pixel size. The box is relative to the pen on the baseline, y up, in pixels;
// uv corners locate its picture in the font's atlas (0,0 = atlas top-left).
struct GlyphInfo {
    float advance = 0;
    Rect box;
    Vector2 uvTopLeft, uvBottomRight;
    bool hasInk = false;  // false for spaces and for characters the font lacks
};

class IFontProvider {
public:
    virtual ~IFontProvider() = default;
    // False (and a log line, once per font) when the font cannot be opened.
    virtual bool Metrics(const std::string& fontPath, int pixelSize, FontMetrics& out) = 0;
    virtual bool Glyph(const std::string& fontPath, int pixelSize, char32_t codepoint,
                       GlyphInfo& out) = 0;
    virtual float Kerning(const std::string& fontPath, int pixelSize, char32_t left,
                          char32_t right) = 0;
    // The atlas holding the glyphs handed out so far for this font and size.
    virtual std::shared_ptr<const PixelImage> Atlas(const std::string& fontPath, int pixelSize) = 0;
};

// Without a backend no font opens: text lays out empty.
class NullFontProvider : public IFontProvider {
public:
    bool Metrics(const std::string&, int, FontMetrics&) override {
        _notice.Say();
        return false;
    }
    bool Glyph(const std::string&, int, char32_t, GlyphInfo&) override { return false; }
    float Kerning(const std::string&, int, char32_t, char32_t) override { return 0; }
    std::shared_ptr<const PixelImage> Atlas(const std::string&, int) override { return nullptr; }

private:
    NullNotice _notice{"fonts: no backend installed; text lays out without glyphs"};
};

class Fonts : public ServiceSlot<IFontProvider, NullFontProvider> {
public:
    static constexpr const char* kDefaultFont = "fonts/Quicksand-Bold.ttf";
};

}  // namespace Platform
