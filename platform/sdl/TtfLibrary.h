// SDL2_ttf opened at run time. Linked at build time, it and the libraries it pulls in
// (freetype, harfbuzz, glib, graphite2, pcre2, brotli) would load and relocate at every exec
// before main, while the first frame draws no text; opened here they load when the first font
// is opened. The calls keep SDL_ttf's own names and types; its errors are SDL's (SDL_GetError).
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace Platform::Sdl {

struct TtfLibrary {
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_WasInit) WasInit;
    decltype(&::TTF_Quit) Quit;
    decltype(&::TTF_OpenFont) OpenFont;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_FontAscent) FontAscent;
    decltype(&::TTF_FontDescent) FontDescent;
    decltype(&::TTF_FontLineSkip) FontLineSkip;
    decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&::TTF_GlyphMetrics32) GlyphMetrics32;
    decltype(&::TTF_RenderGlyph32_Blended) RenderGlyph32_Blended;
    decltype(&::TTF_GetFontKerningSizeGlyphs32) GetFontKerningSizeGlyphs32;

    // The library, loaded on the first call (from any thread; later calls wait for it); null,
    // with the reason in `why`, when it or one of its functions is missing.
    static const TtfLibrary* Load(std::string& why);
};

}  // namespace Platform::Sdl
