// Draw-list submission on SDL_Renderer. Positions arrive with the origin at the bottom-left and
// are flipped here, the one place that knows SDL counts rows from the top.
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Sprite.h"

namespace Platform::Sdl {

namespace {
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r) : renderer(r) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, tex] : fileTextures)
        if (tex) SDL_DestroyTexture(tex);
    for (auto& [key, entry] : pixelTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (white) SDL_DestroyTexture(white);
    if (target) SDL_DestroyTexture(target);
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlRenderer::White() {
    if (!white) {
        auto img = std::make_shared<PixelImage>();
        img->width = img->height = 1;
        img->rgba = {255, 255, 255, 255};
        white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (white) {
            SDL_UpdateTexture(white, nullptr, img->rgba.data(), 4);
            SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        }
    }
    return white;
}

SDL_Texture* SdlRenderer::PathTexture(const std::string& path) {
    if (auto it = fileTextures.find(path); it != fileTextures.end()) return it->second;
    std::string full = Files::AssetPath(path);
    SDL_Surface* surface = IMG_Load(full.c_str());
    SDL_Texture* tex = nullptr;
    if (surface) {
        tex = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (!tex) {
        if (failedPaths.insert(path).second)
            Log::Error("cannot load picture " + full + ": " + IMG_GetError() +
                       "; drawing a placeholder");
        tex = PixelTexture(Sprites::Placeholder()->texture.pixels);
        return tex;  // not cached under the path: the placeholder is owned by the pixel cache
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    fileTextures[path] = tex;
    return tex;
}

SDL_Texture* SdlRenderer::PixelTexture(const std::shared_ptr<const PixelImage>& pixels) {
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
    return e.texture;
}

SDL_Texture* SdlRenderer::TextureFor(const TextureRef& ref) {
    if (!ref.path.empty()) return PathTexture(ref.path);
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
    float height = list.targetSize.y;
    // Upload every texture first: text layout may still add glyphs to an atlas while the list
    // is built, so uploading at the first use could miss later glyphs.
    for (const DrawCommand& cmd : list.commands)
        if (cmd.kind == DrawCommand::EKind::Triangles) TextureFor(cmd.texture);
    scratch.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vertex& v = list.vertices[i];
        scratch[i].position = {v.position.x, height - v.position.y};
        scratch[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                            ToByte(v.color.a)};
        // SDL refuses a whole batch over one coordinate a rounding error put outside 0..1.
        scratch[i].tex_coord = {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)};
    }
    bool clipping = false;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.kind == DrawCommand::EKind::Clear) {
            if (clipping) SDL_RenderSetClipRect(renderer, nullptr), clipping = false;
            const Color& c = cmd.clearColor;
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
            SDL_FRect area{cmd.clip.x, height - cmd.clip.YMax(), cmd.clip.width, cmd.clip.height};
            SDL_RenderFillRectF(renderer, &area);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            continue;
        }
        if (cmd.clipped) {
            int x0 = static_cast<int>(std::floor(cmd.clip.x));
            int x1 = static_cast<int>(std::ceil(cmd.clip.XMax()));
            int y0 = static_cast<int>(std::floor(height - cmd.clip.YMax()));
            int y1 = static_cast<int>(std::ceil(height - cmd.clip.y));
            SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            if (r.w == 0 || r.h == 0) continue;
            SDL_RenderSetClipRect(renderer, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }
        if (SDL_RenderGeometry(renderer, TextureFor(cmd.texture), scratch.data() + cmd.firstVertex,
                               cmd.vertexCount, list.indices.data() + cmd.firstIndex,
                               cmd.indexCount) != 0 &&
            !reportedGeometryError) {
            reportedGeometryError = true;
            Log::Error(std::string("cannot draw triangles: ") + SDL_GetError());
        }
    }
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
