// Aspect-keeping fit of a raw image inside its parent.
#include "framework/CanvasExtensions.h"

#include <cmath>

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Sprite.h"

namespace PFramework {

// Tries the full free height first and falls back to the full free width when that comes out too
// wide. Parent 400×300, aspect 2, padding 0.1: height 270 gives width 540, above 360, so the
// result is 360×180.
Platform::Vector2 CanvasExtensions::FitSize(Platform::Vector2 parent, float aspect, float padding,
                                            float rotationDegrees) {
    float w = parent.x, h = parent.y;
    // Whole degrees, halves to the even neighbour, then modulo 180.
    long angle = std::lrint(std::nearbyint(rotationDegrees));
    // C++ keeps the sign in %, so the added 180 brings -90 to 90; 270 also gives 90, and both swap
    // the sides.
    long mod = ((angle % 180) + 180) % 180;
    if (mod == 90) std::swap(w, h);
    float keep = 1.0f - padding;
    float height = keep * h;
    float width = aspect * height;
    if (width > keep * w) {
        width = keep * w;
        height = aspect > 0 ? width / aspect : 0;
    }
    return {width, height};
}

Platform::Vector2 CanvasExtensions::SizeToParent(Platform::RawImage& image, float padding) {
    Platform::RectNode* rect = image.GetObject().GetRectNode();
    if (!rect) return {};
    auto* parent = dynamic_cast<Platform::RectNode*>(rect->Parent());
    if (!parent) return rect->Size();
    const Platform::TextureRef& texture = image.Texture();
    int tw = 0, th = 0;
    // Pixels already in memory win; the file is loaded only without them, for its dimensions.
    if (texture.pixels) {
        tw = texture.pixels->width;
        th = texture.pixels->height;
    } else if (texture.file != 0) {
        Platform::SpritePtr sprite = Platform::Sprites::Load(texture.Path());
        tw = sprite->pixelWidth;
        th = sprite->pixelHeight;
    }
    // Also protects the division below from a zero height.
    if (tw <= 0 || th <= 0) return rect->Size();
    Platform::Vector2 size =
        FitSize(parent->Size(), static_cast<float>(tw) / static_cast<float>(th), padding,
                rect->LocalEulerAngles().z);
    rect->SetSize(size);
    return rect->Size();
}

}  // namespace PFramework
