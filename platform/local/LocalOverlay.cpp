// Building the stand-ins' system sheets.
#include "platform/local/LocalOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"

namespace Platform {

namespace {
std::string& Font() {
    static std::string font;
    return font;
}
}  // namespace

const std::string& LocalOverlay::FontPath() {
    return Font();
}

void LocalOverlay::SetFont(std::string assetPath) {
    Font() = std::move(assetPath);
}

SceneObject& LocalOverlay::Canvas(const std::string& name, bool blocking) {
    SceneObject& canvas = SceneObject::CreateUI(name);
    canvas.SetLayer(kLayer);
    canvas.AddComponent<Platform::Canvas>().SetSortingOrder(kSortingOrder);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    // A system sheet outlives the screen it opened over.
    Engine::Current().GetWorld().DontDestroyOnLoad(canvas);
    if (blocking) {
        SceneObject& dim = SceneObject::CreateUI("Dim", &canvas.GetNode());
        dim.SetLayer(kLayer);
        dim.GetRectNode()->SetAnchors({0, 0}, {1, 1});
        dim.GetRectNode()->SetSizeDelta({0, 0});
        auto& image = dim.AddComponent<Image>();
        image.SetColor(kDim);
        image.SetRaycastTarget(true);
    }
    return canvas;
}

SceneObject& LocalOverlay::Box(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                               Color fill, Vector2 anchor) {
    SceneObject& box = SceneObject::CreateUI(name, &parent);
    box.SetLayer(kLayer);
    RectNode& rect = *box.GetRectNode();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    auto& image = box.AddComponent<Image>();
    image.SetColor(fill);
    image.SetRaycastTarget(true);
    return box;
}

Node& LocalOverlay::Card(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                         Vector2 anchor) {
    Vector2 edged{size.x + 2 * kEdgeWidth, size.y + 2 * kEdgeWidth};
    SceneObject& edge = Box(parent, name + "Edge", at, edged, kEdge, anchor);
    return Box(edge.GetNode(), name, {0, 0}, size, kSheet).GetNode();
}

Text& LocalOverlay::Label(Node& parent, const std::string& name, const std::string& text,
                          float fontSize, Color color, Vector2 at, Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    object.SetLayer(kLayer);
    RectNode& rect = *object.GetRectNode();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    auto& label = object.AddComponent<Text>();
    if (!Font().empty()) label.SetFont(Font());
    label.SetFontSize(fontSize);
    label.SetAlignment(ETextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetString(text);
    label.SetRaycastTarget(false);
    return label;
}

Button& LocalOverlay::TextButton(Node& parent, const std::string& name, const std::string& text,
                                 Color fill, Color textColor, Vector2 at, Vector2 size,
                                 std::function<void()> onClick) {
    SceneObject& box = Box(parent, name, at, size, fill);
    auto& button = box.AddComponent<Button>();
    if (onClick) button.onClick.Connect(std::move(onClick));
    Label(box.GetNode(), "Label", text, size.y * 0.36f, textColor, {0, 0}, size);
    return button;
}

}  // namespace Platform
