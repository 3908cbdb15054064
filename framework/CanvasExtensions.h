// Fitting a picture inside its parent rectangle, keeping its proportions (the native-ad views
// show pictures of any shape this way).
#pragma once

#include "platform/Math.h"

namespace Platform {
class RawImage;
}

namespace PFramework {

class CanvasExtensions {
public:
    // Sizes `image` to fit inside its parent rectangle less `padding` (a fraction 0-1 of the
    // parent's size left free), keeping its texture's aspect; a picture turned by 90° (rounded
    // to whole degrees) fits the parent's swapped sides. Returns the image's size, unchanged when
    // it has no parent rectangle or no texture size.
    static Platform::Vector2 SizeToParent(Platform::RawImage& image, float padding = 0);
    // The size rule alone: parent W×H, texture aspect `a`, rotation in degrees.
    static Platform::Vector2 FitSize(Platform::Vector2 parent, float aspect, float padding,
                                     float rotationDegrees);
};

}  // namespace PFramework
