// Sprite extensions.
#include "framework/SpriteExtensions.h"

#include <utility>

namespace PFramework::SpriteExtensions {

namespace {
// Centre and half-size of the sprite's bounds in its own space.
void Bounds(const Sprite& s, Vector2& centre, Vector2& half) {
    // The bounds are relative to the sprite's origin, so the centre is non-zero when the pivot is
    // off the middle.
    Platform::Rect r = s.LocalBounds();
    centre = r.Center();
    half = {r.width / 2, r.height / 2};
}
bool HasTexture(const Sprite* s) {
    // The pixel size checks also protect the divisions in GetUVs.
    return s && !s->texture.Empty() && s->pixelWidth > 0 && s->pixelHeight > 0;
}
}  // namespace

float GetWidth(const Sprite& sprite) {
    Vector2 c, h;
    Bounds(sprite, c, h);
    return 2 * h.x;
}

float GetHeight(const Sprite& sprite) {
    Vector2 c, h;
    Bounds(sprite, c, h);
    return 2 * h.y;
}

float GetFixedHeight(const Sprite& sprite, float width) {
    // A 4 × 2 sprite at width 10 gives 10 / 4 * 2 = 5. The bounds must have a non-zero width.
    return width / GetWidth(sprite) * GetHeight(sprite);
}

float GetFixedWidth(const Sprite& sprite, float height) {
    return height / GetHeight(sprite) * GetWidth(sprite);
}

Vector3 GetFitScale(const Sprite& sprite, float desireWidth, float desireHeight,
                    bool preserveAspect) {
    float x = desireWidth / GetWidth(sprite), y = desireHeight / GetHeight(sprite);
    // The larger factor fills the whole box and may overflow it: a 4 × 2 sprite for 8 × 8 has
    // factors 2 and 4, takes 4 and becomes 16 × 8.
    if (preserveAspect) x = y = std::max(x, y);
    return {x, y, 1};
}

Vector3 GetFitScale(const Sprite& sprite, Vector2 desireSize, bool preserveAspect) {
    return GetFitScale(sprite, desireSize.x, desireSize.y, preserveAspect);
}

void GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uvSize) {
    if (!sprite) return;
    if (!HasTexture(sprite)) {
        uv0 = {0, 0};
        uvSize = {0, 0};
        return;
    }
    // The rectangle (the whole picture, no offset) over the texture size.
    float w = static_cast<float>(sprite->pixelWidth), h = static_cast<float>(sprite->pixelHeight);
    // With the whole picture as the rectangle this comes to corner (0, 0) and extent (1, 1).
    uv0 = {0 / w, 0 / h};
    uvSize = {w / w, h / h};
}

void GetUVs(const Sprite* sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom,
            bool flipX, bool flipY) {
    // Also catches a null sprite, so the call below, which leaves its outputs untouched on null,
    // always fills both locals.
    if (!HasTexture(sprite)) {
        uvLeft = uvTop = uvRight = uvBottom = 0;
        return;
    }
    Vector2 uv0, size;
    GetUVs(sprite, uv0, size);
    uvLeft = uv0.x;
    uvBottom = uv0.y;
    uvRight = uv0.x + size.x;
    // v grows upwards, so the top edge is the larger value: unflipped, left and bottom are 0,
    // right and top 1. flipX then gives left 1 and right 0.
    uvTop = uv0.y + size.y;
    if (flipX) Swap(uvLeft, uvRight);
    if (flipY) Swap(uvTop, uvBottom);
}

void GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uv1, Vector2& uv2, Vector2& uv3) {
    float l, t, r, b;
    GetUVs(sprite, l, t, r, b, false, false);
    uv0 = {l, b};
    uv1 = {l, t};
    uv2 = {r, b};
    uv3 = {r, t};
}

Vector2 NormalizedPivot(const Sprite& sprite) {
    Vector2 c, h;
    Bounds(sprite, c, h);
    // For a 4 × 2 sprite with its centre at (2, 1) this gives 0.5 - 2/4 = 0 and 0.5 - 1/2 = 0, the
    // lower-left corner. Neither side may be 0.
    return {0.5f - c.x / (2 * h.x), 0.5f - c.y / (2 * h.y)};
}

void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom,
                   bool flipX, bool flipY) {
    Vector2 p = NormalizedPivot(sprite);
    // Both edges of an axis get the same shift, so the quad keeps its size. With pivot x 0, edges
    // -2 and 2 move by 4 * 0.5 = 2 to 0 and 4; flipped, they move to -4 and 0.
    float dx = (right - left) * (flipX ? p.x - 0.5f : 0.5f - p.x);
    float dy = (top - bottom) * (flipY ? p.y - 0.5f : 0.5f - p.y);
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void Swap(float& a, float& b) {
    std::swap(a, b);
}

}  // namespace PFramework::SpriteExtensions
