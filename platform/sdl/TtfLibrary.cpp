// Loading SDL2_ttf with dlopen.
#include "platform/sdl/TtfLibrary.h"

#include <string>

#include "platform/sdl/RuntimeLibrary.h"

namespace Platform::Sdl {

const TtfLibrary* TtfLibrary::Load(std::string& why) {
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    // Never closed: a provider installed later starts the library again.
    return RuntimeLibrary::OpenOnce<TtfLibrary>(
        "libSDL2_ttf-2.0.so.0", "SDL2_ttf",
        [](RuntimeLibrary& library, TtfLibrary& t) {
            library.Find("TTF_Init", t.Init);
            library.Find("TTF_WasInit", t.WasInit);
            library.Find("TTF_Quit", t.Quit);
            library.Find("TTF_OpenFont", t.OpenFont);
            library.Find("TTF_CloseFont", t.CloseFont);
            library.Find("TTF_FontAscent", t.FontAscent);
            library.Find("TTF_FontDescent", t.FontDescent);
            library.Find("TTF_FontLineSkip", t.FontLineSkip);
            library.Find("TTF_GlyphIsProvided32", t.GlyphIsProvided32);
            library.Find("TTF_GlyphMetrics32", t.GlyphMetrics32);
            library.Find("TTF_RenderGlyph32_Blended", t.RenderGlyph32_Blended);
            library.Find("TTF_GetFontKerningSizeGlyphs32", t.GetFontKerningSizeGlyphs32);
        },
        why);
}

}  // namespace Platform::Sdl
