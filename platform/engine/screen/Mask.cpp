// Rectangular masks: the clip rectangle is the axis-aligned bounds of the node's corners in
// canvas space, the same rule the drawing pass uses.
#include "platform/engine/screen/Mask.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace Platform {

Rect Mask::CanvasRect() const {
    RectNode* r = GetObject().GetRectNode();
    if (!r) return {};
    Vector3 c[4];
    r->GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Mask::ClipsPoint(const Node& node, Vector2 canvasPoint) {
    for (const Node* n = &node; n; n = n->Parent()) {
        auto* m = n->Object().GetComponent<Mask>();
        if (m && m->IsActiveAndEnabled() && !m->CanvasRect().Contains(canvasPoint)) return true;
    }
    return false;
}

}  // namespace Platform
