// Making interface objects: a rectangle placed in its parent by anchors, pivot, position and size,
// the screen canvas every screen is laid out on, scaled from the 1080x1920 reference layout, and
// the picture and the text label put on a rectangle. Positions and sizes are in canvas units.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"

namespace Platform {

class Node;
class SceneObject;

namespace UiRects {

// The layer interface objects are on (the one that tells a touch on the interface from one on
// the world), and the layer a new object starts on, for builders whose caller sets it later.
inline constexpr int kLayer = 5;
inline constexpr int kDefaultLayer = 0;
// The layout every screen is designed in, and how its scaler weighs the screen's width against
// its height (halfway).
inline constexpr Vector2 kReferenceResolution{1080, 1920};
inline constexpr float kMatchWidthOrHeight = 0.5f;

// An interface object named `name` under `parent` (a root when null), on `layer`, its rectangle
// set from its anchors (fractions of the parent), pivot (a fraction of itself), anchored position
// and size delta.
SceneObject& Make(const std::string& name, Node* parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta, int layer = kLayer);
// One of `size`, centred on the point `anchor` of its parent and moved by `offset` from it.
SceneObject& Centered(const std::string& name, Node* parent, Vector2 anchor, Vector2 offset,
                      Vector2 size, int layer = kLayer);
// One filling its parent, inset by `inset` on every side.
SceneObject& Fill(const std::string& name, Node* parent, Vector2 inset = {0, 0},
                  int layer = kLayer);
// A screen canvas drawn at `sortingOrder`, with a scaler fitting the reference layout to the
// screen; under `parent` when one is given (a canvas kept with the object that owns it).
SceneObject& ReferenceCanvas(const std::string& name, int sortingOrder, Node* parent = nullptr,
                             int layer = kLayer);
// A picture on `object` (none when `sprite` is empty: a plain rectangle of the colour), tinted
// `color`, drawn nine-sliced when `sliced`, taking touches when `raycastTarget`.
Image& AddImage(SceneObject& object, const std::string& sprite, Color color, bool sliced = false,
                bool raycastTarget = true);
// Single-colour text on `object` in the font at `font` (an asset path; none keeps the text's
// own), aligned in its rectangle; it takes no touches, so a press goes to the control under it.
Text& AddLabel(SceneObject& object, const std::string& text, const std::string& font,
               float fontSize, Color color, ETextAnchor alignment = ETextAnchor::MiddleCenter);

}  // namespace UiRects

}  // namespace Platform
