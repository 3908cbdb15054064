// Glyph measuring and packing. Each glyph is rendered white with SDL_ttf, its inked pixels
// found by scanning the alpha, and that box copied into the atlas (shelf packing, one pixel of
// padding so linear filtering never bleeds a neighbour in). The atlas doubles in height when
// full; glyph places are kept in pixels, so their texture coordinates follow the growth.
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/sdl/TtfLibrary.h"

namespace Platform::Sdl {

namespace {
// Providers alive that started the font library; the last one to go shuts it down, so a new
// provider installed over an old one keeps a working library.
int g_libraryUsers = 0;
}  // namespace

SdlFonts::SdlFonts() = default;

bool SdlFonts::Start() {
    if (started) return ttf != nullptr;
    started = true;
    std::string why;
    const TtfLibrary* library = TtfLibrary::Load(why);
    if (!library) {
        Log::Error("cannot load the font library (" + why + "); text is not drawn");
        return false;
    }
    if (g_libraryUsers == 0 && !library->WasInit() && library->Init() != 0) {
        Log::Error(std::string("cannot start the font library: ") + SDL_GetError());
        return false;
    }
    ++g_libraryUsers;
    ttf = library;
    return true;
}

SdlFonts::~SdlFonts() {
    if (!ttf) return;
    for (auto& [key, face] : faces)
        if (face->font) ttf->CloseFont(face->font);
    faces.clear();
    if (--g_libraryUsers == 0) ttf->Quit();
}

SdlFonts::Face* SdlFonts::FaceFor(const std::string& fontPath, int pixelSize) {
    if (!Start()) return nullptr;
    auto key = std::make_pair(fontPath, pixelSize);
    if (auto it = faces.find(key); it != faces.end()) return it->second.get();
    if (failedFonts.count(fontPath)) return nullptr;
    std::string full = Files::AssetPath(fontPath);
    TTF_Font* font = ttf->OpenFont(full.c_str(), pixelSize);
    if (!font) {
        failedFonts.insert(fontPath);
        Log::Error("cannot open font " + full + ": " + SDL_GetError());
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->font = font;
    face->metrics.ascent = static_cast<float>(ttf->FontAscent(font));
    face->metrics.descent = static_cast<float>(ttf->FontDescent(font));
    face->metrics.lineSkip = static_cast<float>(ttf->FontLineSkip(font));
    auto atlas = std::make_shared<PixelImage>();
    atlas->width = pixelSize > 64 ? 2048 : pixelSize > 24 ? 1024 : 512;
    atlas->height = std::min(atlas->width, 256);
    atlas->rgba.assign(static_cast<size_t>(atlas->width) * atlas->height * 4, 0);
    face->atlas = std::move(atlas);
    Face* raw = face.get();
    faces.emplace(key, std::move(face));
    return raw;
}

bool SdlFonts::Pack(Face& face, int w, int h, int& x, int& y) {
    PixelImage& atlas = *face.atlas;
    if (w + 2 > atlas.width) return false;
    if (face.shelfX + w + 1 > atlas.width) {
        face.shelfX = 1;
        face.shelfY += face.shelfHeight + 1;
        face.shelfHeight = 0;
    }
    while (face.shelfY + h + 1 > atlas.height) {
        if (atlas.height >= 8192) return false;
        // Rows are top-first, so growing downwards keeps every placed glyph where it was.
        atlas.height *= 2;
        atlas.rgba.resize(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
    }
    x = face.shelfX;
    y = face.shelfY;
    face.shelfX += w + 1;
    face.shelfHeight = std::max(face.shelfHeight, h);
    return true;
}

const SdlFonts::CachedGlyph* SdlFonts::GlyphFor(Face& face, char32_t codepoint) {
    if (auto it = face.glyphs.find(codepoint); it != face.glyphs.end()) return &it->second;
    if (!ttf->GlyphIsProvided32(face.font, codepoint)) {
        // A character the font lacks shows as its question mark rather than vanishing.
        if (codepoint == U'?') return nullptr;
        const CachedGlyph* fallback = GlyphFor(face, U'?');
        if (!fallback) return nullptr;
        return &(face.glyphs[codepoint] = *fallback);
    }
    CachedGlyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    ttf->GlyphMetrics32(face.font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    g.advance = static_cast<float>(advance);
    SDL_Surface* rendered =
        ttf->RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (surface) {
        // The inked box inside the rendered cell.
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        auto* pixels = static_cast<const Uint8*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (pixels[y * surface->pitch + x * 4 + 3] != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int ax = 0, ay = 0;
        if (x1 >= 0 && Pack(face, w, h, ax, ay)) {
            PixelImage& atlas = *face.atlas;
            for (int y = 0; y < h; ++y)
                std::memcpy(&atlas.rgba[(static_cast<size_t>(ay + y) * atlas.width + ax) * 4],
                            pixels + (y0 + y) * surface->pitch + x0 * 4,
                            static_cast<size_t>(w) * 4);
            ++atlas.version;
            // The cell's left edge is the pen (shifted left when the glyph reaches behind it)
            // and its top is the font's ascent above the baseline.
            float left = static_cast<float>(std::min(0, minX));
            float top = face.metrics.ascent;
            g.box = {left + x0, top - (y1 + 1), static_cast<float>(w), static_cast<float>(h)};
            g.x = ax, g.y = ay, g.w = w, g.h = h;
            g.hasInk = true;
        }
        SDL_FreeSurface(surface);
    }
    return &(face.glyphs[codepoint] = g);
}

bool SdlFonts::Metrics(const std::string& fontPath, int pixelSize, FontMetrics& out) {
    Face* face = FaceFor(fontPath, pixelSize);
    if (!face) return false;
    out = face->metrics;
    return true;
}

bool SdlFonts::Glyph(const std::string& fontPath, int pixelSize, char32_t codepoint,
                     GlyphInfo& out) {
    Face* face = FaceFor(fontPath, pixelSize);
    if (!face) return false;
    const CachedGlyph* g = GlyphFor(*face, codepoint);
    if (!g) return false;
    out.advance = g->advance;
    out.box = g->box;
    out.hasInk = g->hasInk;
    float aw = static_cast<float>(face->atlas->width), ah = static_cast<float>(face->atlas->height);
    out.uvTopLeft = {g->x / aw, g->y / ah};
    out.uvBottomRight = {(g->x + g->w) / aw, (g->y + g->h) / ah};
    return true;
}

float SdlFonts::Kerning(const std::string& fontPath, int pixelSize, char32_t left, char32_t right) {
    Face* face = FaceFor(fontPath, pixelSize);
    if (!face) return 0;
    return static_cast<float>(ttf->GetFontKerningSizeGlyphs32(face->font, left, right));
}

std::shared_ptr<const PixelImage> SdlFonts::Atlas(const std::string& fontPath, int pixelSize) {
    Face* face = FaceFor(fontPath, pixelSize);
    return face ? face->atlas : nullptr;
}

}  // namespace Platform::Sdl
