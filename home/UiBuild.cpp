// The screen builders.
#include "home/UiBuild.h"

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"

namespace Game::Ui {

using Platform::SceneObject;

SceneObject& Canvas(const std::string& name, int sortingOrder) {
    SceneObject& canvas = SceneObject::CreateUI(name);
    canvas.SetLayer(kUILayer);
    canvas.AddComponent<Platform::Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = canvas.AddComponent<Platform::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    return canvas;
}

SceneObject& Rect(const std::string& name, Platform::Node* parent, Platform::Vector2 anchor,
                  Platform::Vector2 offset, Platform::Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(name, parent);
    object.SetLayer(kUILayer);
    Platform::RectNode& rect = *object.GetRectNode();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return object;
}

SceneObject& Fill(const std::string& name, Platform::Node* parent) {
    SceneObject& object = SceneObject::CreateUI(name, parent);
    object.SetLayer(kUILayer);
    Platform::RectNode& rect = *object.GetRectNode();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

Platform::Image& Picture(SceneObject& object, const std::string& sprite, bool raycast) {
    auto& image = object.AddComponent<Platform::Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.SetRaycastTarget(raycast);
    return image;
}

Platform::Text& Label(SceneObject& object, const std::string& text, float size,
                      Platform::Color color) {
    auto& label = object.AddComponent<Platform::Text>();
    label.SetFont(kFont);
    label.SetFontSize(size);
    label.SetAlignment(Platform::ETextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetString(text);
    label.SetRaycastTarget(false);
    return label;
}

SceneObject& Button(const std::string& name, Platform::Node* parent, Platform::Vector2 anchor,
                    Platform::Vector2 offset, Platform::Vector2 size, Platform::Color tint,
                    const std::string& icon, const std::string& label,
                    std::function<void()> action) {
    SceneObject& button = Rect(name, parent, anchor, offset, size);
    auto& bg =
        Picture(button, size.x > size.y * 1.2f ? "art/ui/button.png" : "art/ui/circle.png", true);
    if (size.x > size.y * 1.2f) bg.SetType(Platform::EImageType::Sliced);
    bg.SetColor(tint);
    auto& b = button.AddComponent<Platform::Button>();
    if (action) b.onClick.Connect(std::move(action));
    float iconSide = size.y * 0.64f;
    if (!icon.empty()) {
        Platform::Vector2 at = label.empty() ? Platform::Vector2{0, 0}
                                             : Platform::Vector2{-size.x / 2 + size.y * 0.55f, 0};
        Picture(Rect("Icon", &button.GetNode(), {0.5f, 0.5f}, at, {iconSide, iconSide}), icon);
    }
    if (!label.empty()) {
        float shift = icon.empty() ? 0 : size.y * 0.3f;
        Label(Rect("Label", &button.GetNode(), {0.5f, 0.5f}, {shift, 4},
                   {size.x - size.y * 0.5f, size.y}),
              label, size.y * 0.4f, kInk);
    }
    return button;
}

void SetLayer(Platform::Node& node, int layer) {
    node.Object().SetLayer(layer);
    for (Platform::Node* child : node.Children()) SetLayer(*child, layer);
}

}  // namespace Game::Ui
