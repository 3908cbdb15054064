// Rectangle extensions over anchored position, size and pivot.
#include "framework/RectNodeExtensions.h"

namespace PFramework::RectNodeExtensions {

using Platform::Vector2;
using Platform::Vector3;

// Reads and changes a rectangle's size and position through its anchored position, size and pivot.
// The getters turn a fraction of the size into a coordinate by measuring from the pivot, and
// SetPosition does the reverse. The one-axis setters read the other axis back and pass it on
// unchanged.
void SetWidth(RectNode& r, float width) {
    r.SetSize({width, r.Size().y});
}

void SetHeight(RectNode& r, float height) {
    r.SetSize({r.Size().x, height});
}

float GetPositionX(const RectNode& r, float anchor) {
    // With x 100, width 200 and pivot 0.5, anchor 0 gives 0 and anchor 1 gives 200.
    return r.AnchoredPosition().x + r.Size().x * (anchor - r.Pivot().x);
}

float GetPositionY(const RectNode& r, float anchor) {
    return r.AnchoredPosition().y + r.Size().y * (anchor - r.Pivot().y);
}

void SetPosition(RectNode& r, float x, float y, float anchorX, float anchorY) {
    Vector2 size = r.Size();
    r.SetAnchoredPosition(
        {x - size.x * (anchorX - r.Pivot().x), y - size.y * (anchorY - r.Pivot().y)});
    // Read after the move, so that clearing z keeps the new x and y.
    Vector3 local = r.LocalPosition();
    if (local.z != 0) r.SetLocalPosition({local.x, local.y, 0});
}

void SetAnchoredPositionX(RectNode& r, float x) {
    r.SetAnchoredPosition({x, r.AnchoredPosition().y});
}

void SetAnchoredPositionY(RectNode& r, float y) {
    r.SetAnchoredPosition({r.AnchoredPosition().x, y});
}

void TranslateX(RectNode& r, float x) {
    TranslateXY(r, x, 0);
}

void TranslateY(RectNode& r, float y) {
    TranslateXY(r, 0, y);
}

void TranslateXY(RectNode& r, float x, float y) {
    r.SetAnchoredPosition(r.AnchoredPosition() + Vector2{x, y});
}

void SetTouch(RectNode& button, float left, float top, float right, float bottom) {
    if (button.ChildCount() == 0) return;
    auto* touch = dynamic_cast<RectNode*>(button.GetChild(0));
    if (!touch) return;
    Vector2 size = button.Size();
    // Anchored at the button's lower-left corner with its own pivot there too, the offset is
    // simply the padding.
    touch->SetAnchors({0, 0}, {0, 0});
    touch->SetPivot({0, 0});
    // A 100x40 button with paddings of 10 gets a 120x60 touch area at (-10, -10), reaching 10 past
    // each edge.
    touch->SetSizeDelta({size.x + left + right, size.y + top + bottom});
    touch->SetAnchoredPosition({-left, -bottom});
}

}  // namespace PFramework::RectNodeExtensions
