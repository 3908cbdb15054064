// The world's drawables (sprite renderers, texts, mesh drawables) in drawing order: by sorting
// layer, then sorting order, then the order they were enabled in (a sprite before a text before
// a mesh drawable when all three tie). The order is kept from one call to the next: its members
// are gathered again only after one was enabled or disabled, and their keys are read again on
// every call and sorted only when out of order, so a frame that changed no order walks the list
// once instead of sorting it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace Platform {

class SpriteRenderer;
class Text;
class WorldDrawable;

// A sprite's corners in target pixels as the drawing pass last placed them, whether any of it
// was in view, and the versions they were made from (its node's world transform, its shape,
// the view); all 0 until first placed.
struct PlacedQuad {
    std::uint64_t world = 0, shape = 0, view = 0;
    bool visible = false;
    Vector2 pixels[4];
};

struct WorldDrawItem {
    int layer = 0, order = 0;
    long long serial = 0;
    int kind = 0;  // 0 sprite, 1 text, 2 mesh drawable: the last tie-breaker
    SpriteRenderer* sprite = nullptr;
    Text* text = nullptr;
    WorldDrawable* drawable = nullptr;
    // Kept with the item for the drawing pass, which reuses it while nothing it was made from
    // changed (sprites only).
    mutable PlacedQuad placed{};
};

class WorldDrawOrder {
public:
    // Every enabled world drawable, in drawing order. The callers skip what a camera does not
    // draw (its layers, texts on a canvas, renderers without a sprite).
    static const std::vector<WorldDrawItem>& Sorted();
};

}  // namespace Platform
