// An interface picture: a sprite (a plain white rectangle without one) drawn over the node's
// rectangle, simple, nine-sliced by the sprite's border, or partly filled (horizontal,
// vertical or radial, for timers and loading bars).
#pragma once

#include <string>

#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/Sprite.h"

namespace Platform {

enum class EImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class EFillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// Where a fill starts: Horizontal Left=0/Right=1, Vertical Bottom=0/Top=1, Radial360
// Bottom=0, Right=1, Top=2, Left=3.
using FillOrigin = int;

class Image : public Graphic {
public:
    const SpritePtr& Sprite() const { return sprite; }
    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    void SetSprite(const std::string& path) { sprite = Sprites::Load(path); }
    EImageType Type() const { return type; }
    void SetType(EImageType t) { type = t; }
    EFillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(EFillMethod m) { fillMethod = m; }
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin o) { fillOrigin = o; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool c) { fillClockwise = c; }
    // 0..1 of the picture shown when the type is Filled.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
    // Fit the sprite's aspect inside the rectangle (simple and filled) instead of stretching.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool p) { preserveAspect = p; }
    // Scales a sliced border (canvas units per sprite pixel are 100 / pixelsPerUnit).
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier = m > 0.01f ? m : 0.01f; }
    // Resizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    void PopulateMesh(Mesh& mesh) override;

private:
    Platform::Rect DrawRect() const;
    void AddSimple(Mesh& mesh, Platform::Rect r) const;
    void AddSliced(Mesh& mesh, Platform::Rect r) const;
    void AddFilled(Mesh& mesh, Platform::Rect r) const;

    SpritePtr sprite;
    EImageType type = EImageType::Simple;
    EFillMethod fillMethod = EFillMethod::Radial360;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;
};

// A texture shown as it is over the node's rectangle: a picture file, or pixels in memory (a
// photo from the gallery), with a uv rectangle to crop it.
class RawImage : public Graphic {
public:
    const TextureRef& Texture() const { return texture; }
    void SetTexturePath(const std::string& assetPath) { texture = TextureRef::File(assetPath); }
    void SetPixels(std::shared_ptr<const PixelImage> pixels) {
        texture = TextureRef::Pixels(std::move(pixels));
    }
    // x, y from the top-left of the texture, in 0..1.
    Platform::Rect UvRect() const { return uvRect; }
    void SetUvRect(Platform::Rect r) { uvRect = r; }

    void PopulateMesh(Mesh& mesh) override;

private:
    TextureRef texture;
    Platform::Rect uvRect{0, 0, 1, 1};
};

}  // namespace Platform
