// The shared look of the game's popups, in 1080x1920 layout units: the panel with its dim layer
// and scale-in, titles and body text, pill buttons (at least 120 units tall) and round icon
// buttons. Each returns what it made so a template can wire it.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"

namespace Game::PopupLook {

inline constexpr Platform::Color kInk{0.33f, 0.24f, 0.40f, 1};       // titles and labels
inline constexpr Platform::Color kSoftInk{0.45f, 0.38f, 0.52f, 1};   // body text
inline constexpr Platform::Color kPink{0.88f, 0.27f, 0.48f, 1};      // the main action
inline constexpr Platform::Color kLavender{0.93f, 0.90f, 0.97f, 1};  // the other action
inline constexpr float kButtonHeight = 150;

// The popup's root: a panel of that size at the centre of the popup root, with the dim
// background and the scale-in. The caller adds its popup components (after PopupBehaviour).
Platform::SceneObject& Panel(const std::string& name, Platform::Node* parent,
                             Platform::Vector2 size);
Platform::Text& Label(Platform::Node& parent, const std::string& name, const std::string& text,
                      float fontSize, Platform::Color color, Platform::Vector2 at,
                      Platform::Vector2 size,
                      Platform::ETextAnchor align = Platform::ETextAnchor::MiddleCenter);
// A pill button with a centred label.
Platform::Button& PillButton(Platform::Node& parent, const std::string& name,
                             const std::string& text, Platform::Color fill,
                             Platform::Color textColor, Platform::Vector2 at, float width);
// A round button with an icon.
Platform::Button& IconButton(Platform::Node& parent, const std::string& name,
                             const std::string& icon, Platform::Color fill, Platform::Vector2 at,
                             float size);
Platform::SceneObject& Picture(Platform::Node& parent, const std::string& name,
                               const std::string& sprite, Platform::Vector2 at,
                               Platform::Vector2 size, Platform::Color tint = {1, 1, 1, 1});

}  // namespace Game::PopupLook
