// Draw-list submission on SDL_Renderer. Positions arrive with the origin at the bottom-left and
// are flipped here, the one place that knows SDL counts rows from the top.
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/PictureWarmup.h"

namespace Platform::Sdl {

namespace {
// Rounds to the nearest byte (the same as lround for these non-negative values, without the
// library call).
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The last colour turned into bytes: neighbouring vertices mostly share one (a sprite's four
// corners), so most vertices skip the conversion. Colours are compared by their bits (two
// words instead of four float comparisons): equal bits always give equal bytes.
struct ByteColors {
    std::uint64_t last[2] = {};
    bool any = false;
    SDL_Color bytes{};
    SDL_Color Of(const Color& c) {
        static_assert(sizeof(Color) == sizeof last);
        std::uint64_t bits[2];
        std::memcpy(bits, &c, sizeof bits);
        if (!any || bits[0] != last[0] || bits[1] != last[1]) {
            last[0] = bits[0], last[1] = bits[1], any = true;
            bytes = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        }
        return bytes;
    }
};

// std::clamp to 0..1, without branches where the processor has SSE: maxss and minss give their
// second operand when either is NaN, so NaN passes through and -0 stays -0, as with std::clamp.
float ClampUnit(float v) {
#if defined(__SSE__)
    __m128 x = _mm_max_ss(_mm_setzero_ps(), _mm_set_ss(v));
    return _mm_cvtss_f32(_mm_min_ss(_mm_set_ss(1.0f), x));
#else
    return std::clamp(v, 0.0f, 1.0f);
#endif
}

// Where a picture's coordinates (0..1) land in its texture: an atlas slot's corner and size.
struct UvMap {
    float u0, v0, du, dv;
};

// One batch's vertices in SDL's terms: rows counted from the top, colours in bytes, and the
// picture's coordinates mapped into its slot of the texture.
void ToSdlVertices(const Vertex* in, int count, float height, UvMap map, ByteColors& colors,
                   SDL_Vertex* out) {
    const float u0 = map.u0, v0 = map.v0, du = map.du, dv = map.dv;
    for (int i = 0; i < count; ++i) {
        const Vertex& v = in[i];
        out[i].position = {v.position.x, height - v.position.y};
        out[i].color = colors.Of(v.color);
        // SDL refuses a whole batch over one coordinate a rounding error put outside 0..1.
        float u = ClampUnit(v.uv.x), w = ClampUnit(v.uv.y);
        out[i].tex_coord = {u0 + u * du, v0 + w * dv};
    }
}

// SDL's own software renderer, or an OpenGL context whose renderer string names a rasteriser
// that runs on the CPU.
bool IsSoftwareGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetStringFn = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (std::strstr(name, cpu)) return true;
    return false;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r) : renderer(r), softwareGpu(IsSoftwareGpu(r)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* tex : ownTextures) SDL_DestroyTexture(tex);
    for (Page& page : pages) SDL_DestroyTexture(page.texture);
    for (auto& [key, entry] : pixelTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (target) SDL_DestroyTexture(target);
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

namespace {
// A full atlas page. The first page starts at a quarter of that: making a page costs its whole
// size in memory at once, and the first frames draw only a few pictures. It grows to full size
// in place when it fills, so a scene's pictures still share as few pages as before. A picture
// larger than half a full page gets a texture of its own.
constexpr int kPage = 2048, kFirstPage = 1024, kPad = 1;
}  // namespace

SDL_Texture* SdlRenderer::MakePageTexture(int size) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

bool SdlRenderer::GrowPage(Page& page) {
    SDL_Texture* grown = MakePageTexture(kPage);
    if (!grown) return false;
    SDL_Rect old{0, 0, page.size, page.size};
    SDL_UpdateTexture(grown, &old, page.copy.data(), page.size * 4);
    // The pictures keep their pixel places; their coordinates shrink with the page's growth.
    const float scale = static_cast<float>(page.size) / kPage;
    auto follow = [&](Slot& slot) {
        if (slot.texture != page.texture) return;
        slot.texture = grown;
        slot.u0 *= scale, slot.v0 *= scale, slot.u1 *= scale, slot.v1 *= scale;
    };
    for (FileEntry& entry : fileTextures) follow(entry.slot);
    for (Slot& slot : slots) follow(slot);
    follow(white);
    SDL_DestroyTexture(page.texture);
    page.texture = grown;
    page.size = kPage;
    std::vector<Uint32>().swap(page.copy);
    return true;
}

bool SdlRenderer::PlaceInAtlas(SDL_Surface* rgba, Slot& out) {
    int w = rgba->w + 2 * kPad, h = rgba->h + 2 * kPad;
    if (w > kPage / 2 || h > kPage / 2) return false;
    auto fits = [w, h](const Page& p) {
        if (w > p.size) return false;
        if (p.shelfX + w <= p.size) return p.shelfY + h <= p.size;
        return p.shelfY + p.shelfHeight + h <= p.size;
    };
    Page* page = pages.empty() ? nullptr : &pages.back();
    if (page && !fits(*page) && page->size < kPage) GrowPage(*page);
    if (!page || !fits(*page)) {
        Page fresh;
        fresh.size = pages.empty() ? kFirstPage : kPage;
        fresh.texture = MakePageTexture(fresh.size);
        if (!fresh.texture) return false;
        // A page that may grow keeps a copy of its pixels to grow from.
        if (fresh.size < kPage) fresh.copy.assign(static_cast<size_t>(fresh.size) * fresh.size, 0);
        pages.push_back(std::move(fresh));
        page = &pages.back();
    }
    if (page->shelfX + w > page->size) {
        page->shelfX = 0;
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
    }
    // The picture with its border pixels repeated once around it, so linear filtering at its
    // edges never samples a neighbour.
    std::vector<Uint32> padded(static_cast<size_t>(w) * h);
    const auto* src = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < h; ++y) {
        int sy = std::clamp(y - kPad, 0, rgba->h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(src + sy * rgba->pitch);
        for (int x = 0; x < w; ++x) padded[y * w + x] = row[std::clamp(x - kPad, 0, rgba->w - 1)];
    }
    SDL_Rect area{page->shelfX, page->shelfY, w, h};
    SDL_UpdateTexture(page->texture, &area, padded.data(), w * 4);
    if (!page->copy.empty())
        for (int y = 0; y < h; ++y)
            std::copy_n(padded.data() + static_cast<size_t>(y) * w, w,
                        page->copy.data() + static_cast<size_t>(area.y + y) * page->size + area.x);
    out.texture = page->texture;
    const float size = static_cast<float>(page->size);
    out.u0 = static_cast<float>(area.x + kPad) / size;
    out.v0 = static_cast<float>(area.y + kPad) / size;
    out.u1 = static_cast<float>(area.x + kPad + rgba->w) / size;
    out.v1 = static_cast<float>(area.y + kPad + rgba->h) / size;
    page->shelfX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return true;
}

SdlRenderer::Slot SdlRenderer::White() {
    if (!white.texture) {
        // A small white block in the atlas: untextured shapes then batch with the pictures.
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        if (block) {
            SDL_FillRect(block, nullptr, 0xFFFFFFFFu);
            Slot slot;
            if (PlaceInAtlas(block, slot)) {
                // Sample only the middle of the block.
                float cu = (slot.u0 + slot.u1) / 2, cv = (slot.v0 + slot.v1) / 2;
                white = {slot.texture, cu, cv, cu, cv};
            }
            SDL_FreeSurface(block);
        }
    }
    return white;
}

SdlRenderer::Slot SdlRenderer::FileTexture(std::uint32_t file) {
    if (file < fileTextures.size() && fileTextures[file].loaded) {
        const FileEntry& entry = fileTextures[file];
        if (!entry.failed) return entry.slot;
        return PixelTexture(Sprites::Placeholder()->texture.pixels);
    }
    if (file >= fileTextures.size()) fileTextures.resize(file + 1);
    const std::string path = TextureFiles::Path(file);
    std::string full = Files::AssetPath(path);
    // Decoded already while the window was being made, when the first frame is known to use it.
    SDL_Surface* surface = PictureWarmup::Take(path);
    std::string why;
    if (!surface) {
        std::optional<std::string> bytes =
            FileReader::ReadOrWarn(full, EFileKind::Picture, "drawing a placeholder");
        if (bytes)
            surface = PictureDecoder::Decode(*bytes, why);
        else
            why = "the file cannot be read";
    }
    Slot slot;
    if (surface && !PlaceInAtlas(surface, slot)) {
        slot.texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (slot.texture) {
            SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
            ownTextures.push_back(slot.texture);
        }
    }
    if (surface) SDL_FreeSurface(surface);
    FileEntry& entry = fileTextures[file];
    entry.loaded = true;
    if (!slot.texture) {
        entry.failed = true;
        if (why.empty()) why = SDL_GetError();  // decoded, but no texture could hold it
        Log::Error("cannot load picture " + full + ": " + why + "; drawing a placeholder");
        return PixelTexture(Sprites::Placeholder()->texture.pixels);
    }
    entry.slot = slot;
    return slot;
}

SdlRenderer::Slot SdlRenderer::PixelTexture(const std::shared_ptr<const PixelImage>& pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
        pixels->rgba.size() < static_cast<size_t>(pixels->width) * pixels->height * 4)
        return White();
    PixelEntry& e = pixelTextures[pixels.get()];
    // The same address may belong to a new image once the old one died.
    if (e.texture && e.owner.lock() != pixels) e.version = -1;
    e.owner = pixels;
    if (e.texture && (e.width != pixels->width || e.height != pixels->height)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      pixels->width, pixels->height);
        if (!e.texture) {
            Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
            pixelTextures.erase(pixels.get());
            return White();
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.width = pixels->width;
        e.height = pixels->height;
        e.version = -1;
    }
    if (e.version != pixels->version) {
        SDL_UpdateTexture(e.texture, nullptr, pixels->rgba.data(), pixels->width * 4);
        e.version = pixels->version;
    }
    Slot slot;
    slot.texture = e.texture;
    return slot;
}

SdlRenderer::Slot SdlRenderer::TextureFor(const TextureRef& ref) {
    if (ref.file != 0) return FileTexture(ref.file);
    if (ref.pixels) return PixelTexture(ref.pixels);
    return White();
}

void SdlRenderer::Prune() {
    for (auto it = pixelTextures.begin(); it != pixelTextures.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pixelTextures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::Submit(const DrawList& list) {
    const float height = list.targetSize.y;
    // Upload every texture first: text layout may still add glyphs to an atlas while the list
    // is built, so uploading at the first use could miss later glyphs.
    // The slots are kept for the pass below, which needs them in the same order.
    slots.clear();
    for (const DrawCommand& cmd : list.commands)
        if (cmd.kind == DrawCommand::EKind::Triangles) slots.push_back(TextureFor(cmd.texture));
    scratch.resize(list.vertices.size());
    // A run never holds more indices than the list: sized once, then written in place.
    if (runIndices.size() < list.indices.size()) runIndices.resize(list.indices.size());
    size_t nextSlot = 0;

    // Consecutive batches that land on the same texture (an atlas page) and clip are drawn
    // with one call.
    SDL_Texture* runTexture = nullptr;
    bool runClipped = false;
    SDL_Rect runClip{};
    int runFirst = 0, runEnd = 0, runCount = 0;
    bool clipping = false;
    ByteColors colors;
    auto flush = [&] {
        if (runCount == 0) return;
        if (runClipped) {
            SDL_RenderSetClipRect(renderer, &runClip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }
        if (SDL_RenderGeometry(renderer, runTexture, scratch.data() + runFirst, runEnd - runFirst,
                               runIndices.data(), runCount) != 0 &&
            !reportedGeometryError) {
            reportedGeometryError = true;
            Log::Error(std::string("cannot draw triangles: ") + SDL_GetError());
        }
        runCount = 0;
    };

    for (const DrawCommand& cmd : list.commands) {
        if (cmd.kind == DrawCommand::EKind::Clear) {
            flush();
            if (clipping) SDL_RenderSetClipRect(renderer, nullptr), clipping = false;
            const Color& c = cmd.clearColor;
            SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
            SDL_FRect area{cmd.clip.x, height - cmd.clip.YMax(), cmd.clip.width, cmd.clip.height};
            if (area.x <= 0 && area.y <= 0 && area.x + area.w >= list.targetSize.x &&
                area.y + area.h >= height) {
                // The whole target: a clear writes the same bytes, and on a software GPU it
                // needs no shader (the first frame would otherwise compile one just for this).
                SDL_RenderClear(renderer);
                continue;
            }
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer, &area);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            continue;
        }
        const Slot& slot = slots[nextSlot++];
        SDL_Rect clip{};
        if (cmd.clipped) {
            int x0 = static_cast<int>(std::floor(cmd.clip.x));
            int x1 = static_cast<int>(std::ceil(cmd.clip.XMax()));
            int y0 = static_cast<int>(std::floor(height - cmd.clip.YMax()));
            int y1 = static_cast<int>(std::ceil(height - cmd.clip.y));
            clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            if (clip.w == 0 || clip.h == 0) continue;
        }
        ToSdlVertices(list.vertices.data() + cmd.firstVertex, cmd.vertexCount, height,
                      {slot.u0, slot.v0, slot.u1 - slot.u0, slot.v1 - slot.v0}, colors,
                      scratch.data() + cmd.firstVertex);
        bool same = runCount > 0 && slot.texture == runTexture && cmd.clipped == runClipped &&
                    (!cmd.clipped || (clip.x == runClip.x && clip.y == runClip.y &&
                                      clip.w == runClip.w && clip.h == runClip.h));
        if (!same) {
            flush();
            runTexture = slot.texture;
            runClipped = cmd.clipped;
            runClip = clip;
            runFirst = cmd.firstVertex;
        }
        // Batches are stored one after another, so a run's vertices are contiguous.
        // (The count is read once: the stores below could otherwise alias it.)
        const int base = cmd.firstVertex - runFirst, count = cmd.indexCount;
        const int* from = list.indices.data() + cmd.firstIndex;
        int* to = runIndices.data() + runCount;
        for (int i = 0; i < count; ++i) to[i] = base + from[i];
        runCount += count;
        runEnd = cmd.firstVertex + cmd.vertexCount;
    }
    flush();
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
}

bool SdlRenderer::RenderToPixels(const DrawList& list, PixelImage& out) {
    int w = static_cast<int>(list.targetSize.x), h = static_cast<int>(list.targetSize.y);
    if (w <= 0 || h <= 0) return false;
    if (!target || targetW != w || targetH != h) {
        if (target) SDL_DestroyTexture(target);
        target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        targetW = w;
        targetH = h;
        if (!target) {
            Log::Error(std::string("cannot make an offscreen target: ") + SDL_GetError());
            return false;
        }
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        Log::Error(std::string("cannot draw offscreen: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Submit(list);
    bool ok = ReadOutput(out);
    SDL_SetRenderTarget(renderer, previous);
    return ok;
}

void SdlRenderer::Finish() {
    using FinishFn = void (*)();
    static auto glFinishFn = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    SDL_RenderFlush(renderer);
    if (glFinishFn && SDL_GL_GetCurrentContext()) glFinishFn();
}

bool SdlRenderer::ReadOutput(PixelImage& out) {
    int w = 0, h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
        0) {
        Log::Error(std::string("cannot read pixels back: ") + SDL_GetError());
        return false;
    }
    ++out.version;
    return true;
}

}  // namespace Platform::Sdl
