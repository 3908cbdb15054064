// Building the stand-ins' system sheets.
#include "platform/local/LocalOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"

namespace Platform {

namespace {
// Builds overlay screens by stacking small helpers over UiRects. Canvas adds an optional dim layer
// to ScreenCanvas, Card is two nested Boxes, and TextButton is a Box with a Button and a Label.
// Text goes through Write, which uses the one shared font kept here unless the caller names
// another. The helpers return the created object, node or component, so callers can nest further
// parts in it.
std::string& Font() {
    static std::string font;
    return font;
}
}  // namespace

const std::string& LocalOverlay::FontPath() {
    return Font();
}

// The default font of Write is looked up at each call, so a new path applies to text written
// afterwards.
void LocalOverlay::SetFont(std::string assetPath) {
    Font() = std::move(assetPath);
}

SceneObject& LocalOverlay::ScreenCanvas(const std::string& name, int sortingOrder,
                                        bool keepAcrossScenes) {
    SceneObject& canvas = UiRects::ReferenceCanvas(name, sortingOrder, nullptr, kLayer);
    if (keepAcrossScenes) Engine::Current().GetWorld().DontDestroyOnLoad(canvas);
    return canvas;
}

SceneObject& LocalOverlay::Canvas(const std::string& name, bool blocking) {
    // A system sheet outlives the screen it opened over.
    SceneObject& canvas = ScreenCanvas(name, kSortingOrder, true);
    if (blocking) {
        // Added before the caller's own parts, so the dim layer is the canvas's first child and
        // lies beneath them.
        SceneObject& dim = UiRects::Fill("Dim", &canvas.GetNode(), {0, 0}, kLayer);
        auto& image = dim.AddComponent<Image>();
        image.SetColor(kDim);
        image.SetRaycastTarget(true);
    }
    return canvas;
}

Text& LocalOverlay::Write(SceneObject& object, const std::string& text, float fontSize, Color color,
                          const std::string& font) {
    return UiRects::AddLabel(object, text, font, fontSize, color);
}

SceneObject& LocalOverlay::Box(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                               Color fill, Vector2 anchor) {
    SceneObject& box = UiRects::Centered(name, &parent, anchor, at, size, kLayer);
    auto& image = box.AddComponent<Image>();
    image.SetColor(fill);
    // Boxes take touches, which lets a button's box be pressed and keeps a sheet from passing
    // presses to what lies behind it.
    image.SetRaycastTarget(true);
    return box;
}

Node& LocalOverlay::Card(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                         Vector2 anchor) {
    // The edge is added on both sides: a 1000x200 sheet gets a 1008x208 rectangle behind it,
    // leaving 4 units visible all round.
    Vector2 edged{size.x + 2 * kEdgeWidth, size.y + 2 * kEdgeWidth};
    SceneObject& edge = Box(parent, name + "Edge", at, edged, kEdge, anchor);
    return Box(edge.GetNode(), name, {0, 0}, size, kSheet).GetNode();
}

Text& LocalOverlay::Label(Node& parent, const std::string& name, const std::string& text,
                          float fontSize, Color color, Vector2 at, Vector2 size) {
    SceneObject& object = UiRects::Centered(name, &parent, {0.5f, 0.5f}, at, size, kLayer);
    return Write(object, text, fontSize, color);
}

Button& LocalOverlay::TextButton(Node& parent, const std::string& name, const std::string& text,
                                 Color fill, Color textColor, Vector2 at, Vector2 size,
                                 std::function<void()> onClick) {
    SceneObject& box = Box(parent, name, at, size, fill);
    auto& button = box.AddComponent<Button>();
    if (onClick) button.onClick.Connect(std::move(onClick));
    // The text size follows the button's height: a button 100 units high gets size 36.
    Label(box.GetNode(), "Label", text, size.y * 0.36f, textColor, {0, 0}, size);
    return button;
}

}  // namespace Platform
