// Loading SDL2_ttf with dlopen.
#include "platform/sdl/TtfLibrary.h"

#include <dlfcn.h>

#include <string>

namespace Platform::Sdl {

namespace {

struct Loaded {
    TtfLibrary library{};
    bool ok = false;
    std::string why;
};

template <typename Fn>
bool Find(void* handle, const char* name, Fn& out, std::string& why) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out && why.empty()) why = std::string("no ") + name + " in SDL2_ttf";
    return out != nullptr;
}

Loaded LoadOnce() {
    Loaded l;
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        l.why = error ? error : "cannot load SDL2_ttf";
        return l;
    }
    TtfLibrary& t = l.library;
    bool ok = true;
    ok &= Find(handle, "TTF_Init", t.Init, l.why);
    ok &= Find(handle, "TTF_WasInit", t.WasInit, l.why);
    ok &= Find(handle, "TTF_Quit", t.Quit, l.why);
    ok &= Find(handle, "TTF_OpenFont", t.OpenFont, l.why);
    ok &= Find(handle, "TTF_CloseFont", t.CloseFont, l.why);
    ok &= Find(handle, "TTF_FontAscent", t.FontAscent, l.why);
    ok &= Find(handle, "TTF_FontDescent", t.FontDescent, l.why);
    ok &= Find(handle, "TTF_FontLineSkip", t.FontLineSkip, l.why);
    ok &= Find(handle, "TTF_GlyphIsProvided32", t.GlyphIsProvided32, l.why);
    ok &= Find(handle, "TTF_GlyphMetrics32", t.GlyphMetrics32, l.why);
    ok &= Find(handle, "TTF_RenderGlyph32_Blended", t.RenderGlyph32_Blended, l.why);
    ok &= Find(handle, "TTF_GetFontKerningSizeGlyphs32", t.GetFontKerningSizeGlyphs32, l.why);
    // Never closed: a provider installed later starts the library again.
    l.ok = ok;
    return l;
}

}  // namespace

const TtfLibrary* TtfLibrary::Load(std::string& why) {
    static const Loaded loaded = LoadOnce();  // thread-safe: later callers wait for the first
    why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace Platform::Sdl
