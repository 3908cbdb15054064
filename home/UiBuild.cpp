// The screen builders.
#include "home/UiBuild.h"

#include "framework/SceneObjectExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"

namespace Game::Ui {

using Platform::SceneObject;

// Wraps Platform::UiRects so that screens share one font, untinted pictures and one button look.
// Rect and Fill make objects, Picture and Label put an image or a text on an existing one, and
// Button combines them into a background with optional Icon and Label children. SetLayer acts once
// on the tree it is given, so call it after the children are in place.
SceneObject& Canvas(const std::string& name, int sortingOrder) {
    return Platform::UiRects::ReferenceCanvas(name, sortingOrder);
}

SceneObject& Rect(const std::string& name, Platform::Node* parent, Platform::Vector2 anchor,
                  Platform::Vector2 offset, Platform::Vector2 size) {
    return Platform::UiRects::Centered(name, parent, anchor, offset, size);
}

SceneObject& Fill(const std::string& name, Platform::Node* parent) {
    return Platform::UiRects::Fill(name, parent);
}

Platform::Image& Picture(SceneObject& object, const std::string& sprite, bool raycast) {
    return Platform::UiRects::AddImage(object, sprite, {1, 1, 1, 1}, false, raycast);
}

Platform::Text& Label(SceneObject& object, const std::string& text, float size,
                      Platform::Color color) {
    return Platform::UiRects::AddLabel(object, text, kFont, size, color);
}

SceneObject& Button(const std::string& name, Platform::Node* parent, Platform::Vector2 anchor,
                    Platform::Vector2 offset, Platform::Vector2 size, Platform::Color tint,
                    const std::string& icon, const std::string& label,
                    std::function<void()> action) {
    SceneObject& button = Rect(name, parent, anchor, offset, size);
    // Wider than 1.2 times the height takes the long shape: 300×100 passes (300 > 120), while
    // 100×100 gets the circle. Only the background takes raycasts; the icon keeps Picture's
    // default of false.
    auto& bg =
        Picture(button, size.x > size.y * 1.2f ? "art/ui/button.png" : "art/ui/circle.png", true);
    // Slicing keeps the rounded ends undistorted when the sprite is stretched to the button's
    // width.
    if (size.x > size.y * 1.2f) bg.SetType(Platform::EImageType::Sliced);
    bg.SetColor(tint);
    auto& b = button.AddComponent<Platform::Button>();
    if (action) b.onClick.Connect(std::move(action));
    float iconSide = size.y * 0.64f;
    if (!icon.empty()) {
        // An icon alone sits in the centre; beside a label it moves to the left end. At 300×100
        // its centre is at -150 + 55 = -95 and its side is 64.
        Platform::Vector2 at = label.empty() ? Platform::Vector2{0, 0}
                                             : Platform::Vector2{-size.x / 2 + size.y * 0.55f, 0};
        Picture(Rect("Icon", &button.GetNode(), {0.5f, 0.5f}, at, {iconSide, iconSide}), icon);
    }
    if (!label.empty()) {
        // Makes room for the icon: at height 100 the label moves 30 to the right, with text size
        // 40.
        float shift = icon.empty() ? 0 : size.y * 0.3f;
        Label(Rect("Label", &button.GetNode(), {0.5f, 0.5f}, {shift, 4},
                   {size.x - size.y * 0.5f, size.y}),
              label, size.y * 0.4f, kInk);
    }
    return button;
}

void SetLayer(Platform::Node& node, int layer) {
    PFramework::SceneObjectExtensions::SetLayerRecursively(node.Object(), layer);
}

}  // namespace Game::Ui
