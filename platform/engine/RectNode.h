// The node of an interface element: a rectangle laid out inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (offset of
// the pivot from the anchor point) and a size delta (added to the anchored span). Units are those
// of the canvas (reference pixels). A child's rectangle follows its parent's.
#pragma once

#include "platform/engine/Node.h"

namespace Platform {

class RectNode : public Node {
public:
    explicit RectNode(SceneObject& owner) : Node(owner, true) {}

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets the size along both axes whatever the anchors (SizeDelta adjusted to match).
    void SetSize(Vector2 size);

    // The rectangle in this node's local space (the pivot is the origin).
    Rect GetRect() const;
    Vector2 Size() const { return {GetRect().width, GetRect().height}; }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    // A root rectangle (a canvas) has no parent rectangle; its owner sets its size directly.
    void SetRootSize(Vector2 size);

    void SetLocalPosition(Vector3 p) override;

protected:
    void OnParentChanged() override { Relayout(); }

private:
    Rect ParentRect() const;
    // Recomputes the local position from the anchors, then does the same for child rectangles.
    void Relayout();

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition, _sizeDelta{100, 100};
    bool _isRoot = false;
    Vector2 _rootSize;
};

}  // namespace Platform
