// The world's drawables (sprite renderers, texts, mesh drawables) in drawing order: by sorting
// layer, then sorting order, then the order they were enabled in (a sprite before a text before
// a mesh drawable when all three tie). The order is kept from one call to the next: its members
// are gathered again only after one was enabled or disabled, and their keys are read again on
// every call and sorted only when out of order, so a frame that changed no order walks the list
// once instead of sorting it.
#pragma once

#include <vector>

namespace Platform {

class SpriteRenderer;
class Text;
class WorldDrawable;

struct WorldDrawItem {
    int layer = 0, order = 0;
    long long serial = 0;
    int kind = 0;  // 0 sprite, 1 text, 2 mesh drawable: the last tie-breaker
    SpriteRenderer* sprite = nullptr;
    Text* text = nullptr;
    WorldDrawable* drawable = nullptr;
};

class WorldDrawOrder {
public:
    // Every enabled world drawable, in drawing order. The callers skip what a camera does not
    // draw (its layers, texts on a canvas, renderers without a sprite).
    static const std::vector<WorldDrawItem>& Sorted();
};

}  // namespace Platform
