// A shared picture: its texture, pixel size, pivot, pixels per unit, nine-slice border and named
// points (a candle's wick, a tip) from assets/art/sprites.json. Sprites::Load reads each picture
// once; a missing picture gives a visible magenta placeholder and a log line with its path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/engine/screen/Texture.h"

namespace Platform {

struct Sprite {
    TextureRef texture;
    std::string name;  // the path it was loaded by
    int pixelWidth = 0, pixelHeight = 0;
    Vector2 pivot{0.5f, 0.5f};  // fraction from the lower-left
    float pixelsPerUnit = 100;
    // Nine-slice insets in pixels: left, bottom, right, top (all 0 when it has none).
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    std::map<std::string, Vector2> points;  // fractions from the lower-left, like the pivot
    bool placeholder = false;

    // Size in world units.
    Vector2 WorldSize() const { return {pixelWidth / pixelsPerUnit, pixelHeight / pixelsPerUnit}; }
    // The picture's rectangle in its own space (the pivot at the origin), in world units.
    Rect LocalBounds() const {
        Vector2 s = WorldSize();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    // A named point in the sprite's space (world units from the pivot); the pivot when unknown.
    Vector2 LocalPoint(const std::string& pointName) const;
    bool HasBorder() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

class Sprites {
public:
    // The sprite for a picture under the asset folder. Loaded once and shared; never null (a
    // missing or unreadable picture gives the placeholder, logged once per path).
    static SpritePtr Load(const std::string& path);
    // A sprite over in-memory pixels (a photo), with the given pivot and pixels per unit.
    static SpritePtr FromPixels(std::shared_ptr<const PixelImage> pixels,
                                Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The shared magenta-and-white placeholder.
    static SpritePtr Placeholder();
    // Forgets loaded sprites and import settings (tests, asset reloads).
    static void Clear();

    // Reads the pixel size from a PNG file's header; false when it is not a readable PNG.
    static bool ReadPngSize(const std::string& fullPath, int& width, int& height);
};

}  // namespace Platform
