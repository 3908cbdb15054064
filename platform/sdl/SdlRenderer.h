// Submits draw lists through SDL_Renderer (the "opengl" driver when it can have it):
// SDL_RenderGeometry for every batch, clip rectangles for masks, linear filtering, and a cache
// of textures. Picture files are loaded once (PictureDecoder); the small ones (all sprites but
// backgrounds) share atlas pages, so a scene of many different toppings still draws in a few
// batches. In-memory pixels are uploaded again when their version changes. It also renders
// into offscreen targets and reads pixels back for captures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/screen/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;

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
    // Waits until the GPU has finished every queued command.
    void Finish();
    // Whether the "GPU" is the CPU: SDL's software renderer or a software OpenGL (Mesa's
    // llvmpipe and the like). Its present then does the frame's drawing on the processors
    // before it returns.
    bool SoftwareGpu() const { return softwareGpu; }
    // Frees textures of in-memory pixels nobody holds any more.
    void Prune();

private:
    // A texture, or the part of an atlas page that holds one picture.
    struct Slot {
        SDL_Texture* texture = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int size = 0;  // square, in pixels
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        std::vector<std::uint32_t> copy;  // its pixels, while it may still grow
    };
    Slot TextureFor(const TextureRef& ref);
    Slot FileTexture(std::uint32_t file);
    Slot PixelTexture(const std::shared_ptr<const PixelImage>& pixels);
    Slot White();
    // Copies an RGBA32 surface into an atlas page with its edge pixels repeated around it.
    bool PlaceInAtlas(SDL_Surface* rgba, Slot& out);
    SDL_Texture* MakePageTexture(int size);
    // Remakes a small page at full size with its pictures where they were, and moves every
    // slot on it over.
    bool GrowPage(Page& page);

    SDL_Renderer* renderer;
    bool softwareGpu = false;
    // By TextureFiles id; a picture that failed to load keeps the placeholder's slot.
    struct FileEntry {
        bool loaded = false;
        bool failed = false;
        Slot slot;
    };
    std::vector<FileEntry> fileTextures;
    std::vector<SDL_Texture*> ownTextures;  // file textures too big for the atlas
    std::vector<Page> pages;
    Slot white;
    struct PixelEntry {
        std::weak_ptr<const PixelImage> owner;
        SDL_Texture* texture = nullptr;
        int version = -1, width = 0, height = 0;
    };
    std::map<const PixelImage*, PixelEntry> pixelTextures;
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    std::vector<Slot> slots;  // per triangle batch of the list being submitted
    std::vector<SDL_Vertex> scratch;
    std::vector<int> runIndices;
    bool reportedGeometryError = false;
};

}  // namespace Platform::Sdl
