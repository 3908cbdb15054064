// The small builders every tool panel is made with, in 1080x1920 reference units: rectangles by
// anchors, fills, pictures and centred icons.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/ui/UiRects.h"

namespace Platform {
class Image;
class Node;
class SceneObject;
}  // namespace Platform

namespace Game {

// The measures and colour the tool panels share: the margin between a panel and the screen's sides
// (and the tab bar under it), the padding of a list inside its panel, and the panels' cream.
inline constexpr float kPanelMargin = 18;
inline constexpr float kListPadding = 26;
inline constexpr Platform::Color kPanelColor{1.0f, 0.99f, 0.96f, 0.97f};

// An interface object under `parent` with that rectangle, on the layer new objects start on
// (whoever builds the canvas sets the layer of all on it).
Platform::SceneObject& MakeRect(const std::string& name, Platform::Node* parent,
                                Platform::Vector2 anchorMin, Platform::Vector2 anchorMax,
                                Platform::Vector2 pivot, Platform::Vector2 anchoredPosition,
                                Platform::Vector2 sizeDelta);
// A rectangle that fills its parent, inset by `inset` on every side (the same layer).
Platform::SceneObject& MakeFill(const std::string& name, Platform::Node* parent,
                                Platform::Vector2 inset = {0, 0});
// A picture on `object` (none when `sprite` is empty), tinted `color`.
using Platform::UiRects::AddImage;
// The card a tool panel (or the tab bar) is drawn on: the panel picture, sliced, tinted `color`.
Platform::Image& AddPanelCard(Platform::SceneObject& panel, Platform::Color color = kPanelColor);
// A centred icon of at most `size`, keeping the picture's proportions; it never takes hits, so
// the press goes to the control under it.
Platform::Image& AddIcon(Platform::Node* parent, const std::string& sprite, Platform::Vector2 size);

}  // namespace Game
