// Draws a sprite in the world at its node's transform, tinted by a colour and optionally
// mirrored. World drawables are ordered by sorting layer, then sorting order, then the order
// they were enabled in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/screen/Sprite.h"

namespace Platform {

class SpriteRenderer : public Component {
public:
    ~SpriteRenderer() override;

    const SpritePtr& Sprite() const { return sprite; }
    void SetSprite(SpritePtr s) {
        sprite = std::move(s);
        ++shapeVersion;
    }
    // Loads by asset path (placeholder when missing).
    void SetSprite(const std::string& path) { SetSprite(Sprites::Load(path)); }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool f) {
        if (f != flipX) ++shapeVersion;
        flipX = f;
    }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool f) {
        if (f != flipY) ++shapeVersion;
        flipY = f;
    }
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int value) { sortingLayer = value; }
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The sprite's four corners in world space (bottom-left, top-left, top-right, bottom-right)
    // and their axis-aligned bounds. Empty when it has no sprite.
    void GetWorldCorners(Vector3 out[4]) const;
    Rect WorldBounds() const;
    // A stable tie-breaker for equal layer and order: the order of enabling.
    long long EnableSerial() const { return enableSerial; }
    // Changes whenever the corners' shape in the node's space does (the sprite, a flip); from
    // 1, so a cache made at 0 is never taken for current.
    std::uint64_t ShapeVersion() const { return shapeVersion; }

    // Enabled sprite renderers, in no particular order.
    static const std::vector<SpriteRenderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    long long enableSerial = 0;
    std::uint64_t shapeVersion = 1;
};

}  // namespace Platform
