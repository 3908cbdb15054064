// Small builders for the game's screens: a scaled canvas on the interface layer, rectangles by
// anchor, pictures, text labels and buttons with an action. Sizes are 1080×1920 layout units.
#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/engine/ui/UiRects.h"

namespace Platform {
class SceneObject;
class Node;
class Image;
class Text;
}  // namespace Platform

namespace Game::Ui {

inline constexpr int kUILayer = Platform::UiRects::kLayer;
inline constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";

// A screen canvas with its scaler (1080×1920, matching width and height halfway).
Platform::SceneObject& Canvas(const std::string& name, int sortingOrder);
// A rectangle anchored at `anchor` (0-1 of the parent), centred there, offset and sized.
Platform::SceneObject& Rect(const std::string& name, Platform::Node* parent,
                            Platform::Vector2 anchor, Platform::Vector2 offset,
                            Platform::Vector2 size);
// A rectangle filling its parent.
Platform::SceneObject& Fill(const std::string& name, Platform::Node* parent);
Platform::Image& Picture(Platform::SceneObject& object, const std::string& sprite,
                         bool raycast = false);
Platform::Text& Label(Platform::SceneObject& object, const std::string& text, float size,
                      Platform::Color color);
// A button with a rounded background (tinted), an optional icon and an optional label.
Platform::SceneObject& Button(const std::string& name, Platform::Node* parent,
                              Platform::Vector2 anchor, Platform::Vector2 offset,
                              Platform::Vector2 size, Platform::Color tint, const std::string& icon,
                              const std::string& label, std::function<void()> action);
// Puts every object under `node` on the interface layer.
void SetLayer(Platform::Node& node, int layer = kUILayer);

// The game's plum ink and the white of its labels.
inline constexpr Platform::Color kInk{0.36f, 0.22f, 0.42f, 1};
inline constexpr Platform::Color kWhite{1, 1, 1, 1};

}  // namespace Game::Ui
