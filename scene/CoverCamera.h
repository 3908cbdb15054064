// Keeps the scene's background picture covering the main camera's view at its own proportions:
// never smaller than its authored scale, and larger when the view is wider or taller than that
// scale covers (a landscape desktop window) or the camera has moved off the picture's middle.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Game {

class CoverCamera : public Platform::Component {
public:
    // The authored scale, kept as the smallest.
    float minimumScale = 1;

    // The uniform scale at which a picture of `picture` world units (pivot in its middle) covers
    // a view `halfView` units to each side of a centre `offset` from the picture's position; at
    // least `minimum`, and `minimum` for an empty picture.
    static float CoverScale(Platform::Vector2 picture, Platform::Vector2 offset,
                            Platform::Vector2 halfView, float minimum);

protected:
    void LateUpdate() override;
};

}  // namespace Game
