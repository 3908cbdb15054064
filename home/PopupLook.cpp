// Building the popups' panels, texts and buttons.
#include "home/PopupLook.h"

#include "framework/PopupBehaviour.h"
#include "framework/PopupTransition.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/UiRects.h"

namespace Game::PopupLook {

using Platform::SceneObject;
using Platform::Vector2;

namespace {
// Builds popup parts as scene objects under a given parent and returns them for the caller to
// wire. The builders place their object through Rect, which centres it on the parent, so positions
// are offsets from the parent's middle. Buttons are composed from the simpler parts: PillButton
// adds a Label and IconButton adds a Picture.
constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";

SceneObject& Rect(Platform::Node* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Platform::UiRects::Centered(name, parent, {0.5f, 0.5f}, at, size);
}
}  // namespace

SceneObject& Panel(const std::string& name, Platform::Node* parent, Vector2 size) {
    SceneObject& root = Rect(parent, name, {0, 0}, size);
    auto& image = root.AddComponent<Platform::Image>();
    image.SetSprite("art/ui/panel.png");
    // Sliced drawing stretches only the middle of the sprite, so the corners keep their shape at
    // different panel sizes.
    image.SetType(Platform::EImageType::Sliced);
    // PopupBehaviour goes on before the two transitions, and before the popup components the
    // caller adds to the returned root.
    root.AddComponent<PFramework::PopupBehaviour>();
    root.AddComponent<PFramework::PopupTransitionBackground>();
    root.AddComponent<PFramework::PopupTransitionScale>();
    return root;
}

Platform::Text& Label(Platform::Node& parent, const std::string& name, const std::string& text,
                      float fontSize, Platform::Color color, Vector2 at, Vector2 size,
                      Platform::ETextAnchor align) {
    SceneObject& object = Rect(&parent, name, at, size);
    return Platform::UiRects::AddLabel(object, text, kFont, fontSize, color, align);
}

Platform::Button& PillButton(Platform::Node& parent, const std::string& name,
                             const std::string& text, Platform::Color fill,
                             Platform::Color textColor, Vector2 at, float width) {
    SceneObject& object = Rect(&parent, name, at, {width, kButtonHeight});
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite("art/ui/button.png");
    image.SetType(Platform::EImageType::Sliced);
    // The fill colour tints the shared sprite, so one image serves buttons of different colours.
    image.SetColor(fill);
    auto& button = object.AddComponent<Platform::Button>();
    // The label is 40 units narrower than the button, leaving 20 on each side: a width of 400
    // gives 360 for text. It sits 4 units off centre vertically.
    Label(object.GetNode(), "Label", text, 56, textColor, {0, 4}, {width - 40, kButtonHeight});
    return button;
}

Platform::Button& IconButton(Platform::Node& parent, const std::string& name,
                             const std::string& icon, Platform::Color fill, Vector2 at,
                             float size) {
    SceneObject& object = Rect(&parent, name, at, {size, size});
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite("art/ui/circle.png");
    image.SetColor(fill);
    auto& button = object.AddComponent<Platform::Button>();
    // At size 100 the icon is 62x62. Its diagonal is about 88, so even the corners stay inside the
    // circle.
    Picture(object.GetNode(), "Icon", icon, {0, 0}, {size * 0.62f, size * 0.62f});
    return button;
}

SceneObject& Picture(Platform::Node& parent, const std::string& name, const std::string& sprite,
                     Vector2 at, Vector2 size, Platform::Color tint) {
    SceneObject& object = Rect(&parent, name, at, size);
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(sprite);
    // The sprite is fitted inside the given size without distortion, so it may leave part of the
    // rectangle empty.
    image.SetPreserveAspect(true);
    image.SetColor(tint);
    // Keeps the picture from catching presses, so a press on an icon reaches the button under it.
    image.SetRaycastTarget(false);
    return object;
}

}  // namespace Game::PopupLook
