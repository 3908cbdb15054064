// Rectangular clipping for interface subtrees: nothing below a Mask's object draws outside its
// rectangle (nested masks intersect). The mask object's own graphic still draws unless
// ShowMaskGraphic is off. Hit tests can ask ClipsPoint for the same rule.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {

class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool s) { showMaskGraphic = s; }
    // The clip rectangle in canvas units: the bounds of the node's world corners.
    Rect CanvasRect() const;
    // True when a canvas point is cut away by this mask or a mask above `node` (hidden).
    static bool ClipsPoint(const Node& node, Vector2 canvasPoint);

private:
    bool showMaskGraphic = true;
};

}  // namespace Platform
