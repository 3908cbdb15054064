// Anchor layout of interface rectangles.
#include "platform/engine/RectNode.h"

namespace Platform {

// Turns anchors, pivot, anchored position and size delta into a node's local position and
// rectangle. Each setter stores its input and calls Relayout, which places the node and goes on
// down through its child rectangles. Sizes are not cached: GetRect works them out from the
// parent's rectangle on each call, up to a root or a parent that is no rectangle.
void RectNode::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    Relayout();
}
void RectNode::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    Relayout();
}
void RectNode::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Relayout();
}
void RectNode::SetPivot(Vector2 v) {
    _pivot = v;
    Relayout();
}
void RectNode::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Relayout();
}
void RectNode::SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Relayout();
}
// Solves GetRect's size formula for the delta. With anchors 0 to 1 in a parent 400 wide, a width
// of 300 stores -100; if the parent later grows to 500, the width becomes 400.
void RectNode::SetSize(Vector2 size) {
    Rect p = ParentRect();
    _sizeDelta = {size.x - (_anchorMax.x - _anchorMin.x) * p.width,
                  size.y - (_anchorMax.y - _anchorMin.y) * p.height};
    Relayout();
}

void RectNode::SetRootSize(Vector2 size) {
    _isRoot = true;
    _rootSize = size;
    Relayout();
}

Rect RectNode::ParentRect() const {
    if (const RectNode* p = Parent() ? Parent()->AsRect() : nullptr) return p->GetRect();
    // With no parent rectangle the anchors add nothing, so the size is the size delta alone.
    return {0, 0, 0, 0};
}

Rect RectNode::GetRect() const {
    Vector2 size;
    if (_isRoot) {
        size = _rootSize;
    } else {
        Rect p = ParentRect();
        size = {(_anchorMax.x - _anchorMin.x) * p.width + _sizeDelta.x,
                (_anchorMax.y - _anchorMin.y) * p.height + _sizeDelta.y};
    }
    // A size of 100 by 100 with pivot 0.5 starts at -50, -50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectNode::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.YMax(), 0});
    out[2] = TransformPoint({r.XMax(), r.YMax(), 0});
    out[3] = TransformPoint({r.XMax(), r.y, 0});
}

void RectNode::SetLocalPosition(Vector3 p) {
    if (_isRoot || !Parent() || !Parent()->AsRect()) {
        Node::SetLocalPosition(p);
        return;
    }
    // Keep the anchored position the source of truth for x and y.
    Vector3 anchorOnly = _localPosition - Vector3(_anchoredPosition);
    // Local position minus anchored position is the anchor point. At local x 120 with anchored x
    // 20 the anchor is 100, so moving to 150 stores 50. Children need no relayout, as their layout
    // uses this rectangle's size and pivot, not its position.
    _anchoredPosition = {p.x - anchorOnly.x, p.y - anchorOnly.y};
    Node::SetLocalPosition(p);
}

void RectNode::Relayout() {
    if (!_isRoot && Parent() && Parent()->AsRect()) {
        Rect p = ParentRect();
        // The anchor reference point that the pivot sits on, in the parent's local space.
        float ax = p.x + p.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x);
        float ay = p.y + p.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y);
        // The base version is called on purpose: the override would work out the anchored position
        // again from the outdated local position.
        Node::SetLocalPosition(
            {ax + _anchoredPosition.x, ay + _anchoredPosition.y, _localPosition.z});
    }
    for (Node* c : Children())
        if (RectNode* r = c->AsRect()) r->Relayout();
}

}  // namespace Platform
