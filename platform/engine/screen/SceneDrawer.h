// Turns the scene into a draw list: each enabled camera by depth (clear, then its sprites and
// world text sorted by sorting layer, sorting order and enabling order, culled by layer and by
// view), then each canvas by sorting order with its graphics in hierarchy order, fade-group
// alpha and mask clipping applied.
#pragma once

#include "platform/engine/screen/DrawList.h"

namespace Platform {

class Camera;

class SceneDrawer {
public:
    // The whole screen at `pixels` (normally the screen's size).
    static void BuildScreen(DrawList& out, Vector2 pixels);
    // One camera's world view at `pixels`, without canvases.
    static void BuildCamera(DrawList& out, const Camera& camera, Vector2 pixels);
};

}  // namespace Platform
