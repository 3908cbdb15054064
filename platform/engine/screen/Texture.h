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

struct TextureRef {
    std::string path;                          // asset-relative ("art/…png"), or empty
    std::shared_ptr<const PixelImage> pixels;  // used when path is empty
    bool Empty() const { return path.empty() && !pixels; }
    bool operator==(const TextureRef& o) const { return path == o.path && pixels == o.pixels; }
};

}  // namespace Platform
