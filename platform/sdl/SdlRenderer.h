// Submits draw lists through SDL_Renderer (the "opengl" driver when it can have it):
// SDL_RenderGeometry for every batch, clip rectangles for masks, linear filtering, and a cache
// of textures (picture files loaded once with SDL_image and shared; in-memory pixels uploaded
// again when their version changes). It also renders into offscreen targets and reads pixels
// back for captures.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/screen/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Platform::Sdl {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* Raw() const { return renderer; }
    // The size of the current output (the window's real pixels) .
    Vector2 OutputSize() const;

    // Draws the list on the current target (its size should be the list's target size).
    void Submit(const DrawList& list);
    // Draws the list into an offscreen target of the list's size and reads the pixels back
    // (RGBA, rows top-first). False with a log line when the target cannot be made.
    bool RenderToPixels(const DrawList& list, PixelImage& out);
    // Reads the current window contents (after Submit, before Present).
    bool ReadOutput(PixelImage& out);
    // Frees textures of in-memory pixels nobody holds any more.
    void Prune();

private:
    SDL_Texture* TextureFor(const TextureRef& ref);
    SDL_Texture* PathTexture(const std::string& path);
    SDL_Texture* PixelTexture(const std::shared_ptr<const PixelImage>& pixels);
    SDL_Texture* White();

    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> fileTextures;
    struct PixelEntry {
        std::weak_ptr<const PixelImage> owner;
        SDL_Texture* texture = nullptr;
        int version = -1, width = 0, height = 0;
    };
    std::map<const PixelImage*, PixelEntry> pixelTextures;
    std::set<std::string> failedPaths;
    SDL_Texture* white = nullptr;
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    std::vector<SDL_Vertex> scratch;
    bool reportedGeometryError = false;
};

}  // namespace Platform::Sdl
