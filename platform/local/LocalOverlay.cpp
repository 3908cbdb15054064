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

SceneObject& LocalOverlay::ScreenCanvas(const std::string& name, int sortingOrder,
                                        bool keepAcrossScenes) {
    SceneObject& canvas = SceneObject::CreateUI(name);
    canvas.SetLayer(kLayer);
    canvas.AddComponent<Platform::Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    if (keepAcrossScenes) Engine::Current().GetWorld().DontDestroyOnLoad(canvas);
    return canvas;
}

SceneObject& LocalOverlay::Canvas(const std::string& name, bool blocking) {
    // A system sheet outlives the screen it opened over.
    SceneObject& canvas = ScreenCanvas(name, kSortingOrder, true);
    if (blocking) {
        SceneObject& dim =
            Rect(&canvas.GetNode(), "Dim", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& image = dim.AddComponent<Image>();
        image.SetColor(kDim);
        image.SetRaycastTarget(true);
    }
    return canvas;
}

SceneObject& LocalOverlay::Rect(Node* parent, const std::string& name, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 pivot, Vector2 at, Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(name, parent);
    object.SetLayer(kLayer);
    RectNode& rect = *object.GetRectNode();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object;
}

Text& LocalOverlay::Write(SceneObject& object, const std::string& text, float fontSize, Color color,
                          const std::string& font) {
    auto& label = object.AddComponent<Text>();
    if (!font.empty()) label.SetFont(font);
    label.SetFontSize(fontSize);
    label.SetAlignment(ETextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetString(text);
    label.SetRaycastTarget(false);
    return label;
}

SceneObject& LocalOverlay::Box(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                               Color fill, Vector2 anchor) {
    SceneObject& box = Rect(&parent, name, anchor, anchor, {0.5f, 0.5f}, at, size);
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
    SceneObject& object = Rect(&parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return Write(object, text, fontSize, color);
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
