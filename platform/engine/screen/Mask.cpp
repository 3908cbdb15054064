// Rectangular masks: the clip rectangle is the axis-aligned bounds of the node's corners in
// canvas space, the same rule the drawing pass uses.
#include "platform/engine/screen/Mask.h"

#include "platform/engine/SceneObject.h"

namespace Platform {

Rect Mask::CanvasRect() const {
    RectNode* r = GetObject().GetRectNode();
    if (!r) return {};
    Vector3 c[4];
    r->GetWorldCorners(c);
    return Rect::Around(c);
}

bool Mask::ClipsPoint(const Node& node, Vector2 canvasPoint) {
    for (const Node* n = &node; n; n = n->Parent()) {
        auto* m = n->Object().GetComponent<Mask>();
        if (m && m->IsActiveAndEnabled() && !m->CanvasRect().Contains(canvasPoint)) return true;
    }
    return false;
}

}  // namespace Platform
