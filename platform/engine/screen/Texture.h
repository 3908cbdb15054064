// What a drawable shows: either a picture file under the asset folder (loaded once by the
// renderer and shared) or pixels held in memory (a font atlas, a loaded photo), re-uploaded
// whenever their version changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Straight (not premultiplied) RGBA, 8 bits per channel, rows from the top.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Bumped by the owner after every change, so a renderer knows to upload again.
    int version = 0;
};

// Picture files named by small numbers: each asset-relative path gets one id for the life of
// the process, so draw lists compare textures and renderers find them without touching strings.
// Safe from any thread (capture workers read paths back).
class TextureFiles {
public:
    // The id of `path`, made on first use; 0 for an empty path.
    static std::uint32_t Intern(const std::string& path);
    // The path of an id; empty for 0 or an id never handed out.
    static std::string Path(std::uint32_t id);
};

struct TextureRef {
    std::uint32_t file = 0;                    // TextureFiles id of an asset picture, or 0
    std::shared_ptr<const PixelImage> pixels;  // used when file is 0

    static TextureRef File(const std::string& assetPath) {
        return {TextureFiles::Intern(assetPath), nullptr};
    }
    static TextureRef Pixels(std::shared_ptr<const PixelImage> p) { return {0, std::move(p)}; }
    // Asset-relative ("art/…png"), or empty.
    std::string Path() const { return TextureFiles::Path(file); }
    bool Empty() const { return file == 0 && !pixels; }
    bool operator==(const TextureRef& o) const { return file == o.file && pixels == o.pixels; }
};

}  // namespace Platform
