// Placing interface rectangles by a point of their own: an anchor (ax, ay) is a fraction of the
// rectangle's size from its left and bottom edges, so (0.5, 0.5) is its centre. Positions are
// anchored positions (canvas units).
#pragma once

#include "platform/engine/RectNode.h"

namespace PFramework::RectNodeExtensions {

using Platform::RectNode;

void SetWidth(RectNode& r, float width);
void SetHeight(RectNode& r, float height);
// The anchored x of the point at `anchor` across the width (and y up the height).
float GetPositionX(const RectNode& r, float anchor);
float GetPositionY(const RectNode& r, float anchor);
inline float GetLeft(const RectNode& r) {
    return GetPositionX(r, 0);
}
inline float GetCenter(const RectNode& r) {
    return GetPositionX(r, 0.5f);
}
inline float GetRight(const RectNode& r) {
    return GetPositionX(r, 1);
}
inline float GetBottom(const RectNode& r) {
    return GetPositionY(r, 0);
}
inline float GetMiddle(const RectNode& r) {
    return GetPositionY(r, 0.5f);
}
inline float GetTop(const RectNode& r) {
    return GetPositionY(r, 1);
}
// Moves the rectangle so that its point at (anchorX, anchorY) lies at (x, y), with z 0.
void SetPosition(RectNode& r, float x, float y, float anchorX, float anchorY);
inline void SetCenter(RectNode& r, float x, float y) {
    SetPosition(r, x, y, 0.5f, 0.5f);
}
inline void SetBottomLeft(RectNode& r, float x, float y) {
    SetPosition(r, x, y, 0, 0);
}
inline void SetBottomRight(RectNode& r, float x, float y) {
    SetPosition(r, x, y, 1, 0);
}
inline void SetBottom(RectNode& r, float x, float y) {
    SetPosition(r, x, y, 0.5f, 0);
}
void SetAnchoredPositionX(RectNode& r, float x);
void SetAnchoredPositionY(RectNode& r, float y);
void TranslateX(RectNode& r, float x);
void TranslateY(RectNode& r, float y);
void TranslateXY(RectNode& r, float x, float y);
// Sizes the button's first child (its touch area) to the button's size plus the paddings and
// places it so that it reaches `left` and `bottom` beyond the button's lower-left corner. A
// button without a rectangle child is left alone.
void SetTouch(RectNode& button, float left, float top, float right, float bottom);

}  // namespace PFramework::RectNodeExtensions
