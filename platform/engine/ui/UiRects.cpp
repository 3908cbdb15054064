// Interface rectangles and the reference canvas.
#include "platform/engine/ui/UiRects.h"

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"

namespace Platform::UiRects {

// Builds interface objects in code and hands each back by reference, so a caller can go on adding
// components or children to it. Make sets a rectangle in full, while Centered and Fill only work
// out anchors and size for it. ReferenceCanvas goes its own way, since a canvas root gets a
// sorting order and a scaler instead of a placed rectangle. AddImage and AddLabel then put a
// graphic on an object made by one of these.
SceneObject& Make(const std::string& name, Node* parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta, int layer) {
    SceneObject& object = SceneObject::CreateUI(name, parent);
    object.SetLayer(layer);
    RectNode& rect = *object.GetRectNode();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
    return object;
}

// Both anchors are the same point, so the parent's size adds nothing and the size delta is the
// whole size.
SceneObject& Centered(const std::string& name, Node* parent, Vector2 anchor, Vector2 offset,
                      Vector2 size, int layer) {
    return Make(name, parent, anchor, anchor, {0.5f, 0.5f}, offset, size, layer);
}

// The anchors span the parent, so the size delta is what the rectangle gains or loses against it.
// An inset of {10, 10} gives {-20, -20}, 10 off each side around the centred pivot; a negative
// inset grows past the parent's edges.
SceneObject& Fill(const std::string& name, Node* parent, Vector2 inset, int layer) {
    return Make(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset.x, -2 * inset.y},
                layer);
}

SceneObject& ReferenceCanvas(const std::string& name, int sortingOrder, Node* parent, int layer) {
    SceneObject& object = SceneObject::CreateUI(name, parent);
    object.SetLayer(layer);
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution(kReferenceResolution);
    scaler.SetMatchWidthOrHeight(kMatchWidthOrHeight);
    return object;
}

Image& AddImage(SceneObject& object, const std::string& sprite, Color color, bool sliced,
                bool raycastTarget) {
    auto& image = object.AddComponent<Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.SetColor(color);
    if (sliced) image.SetType(EImageType::Sliced);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Text& AddLabel(SceneObject& object, const std::string& text, const std::string& font,
               float fontSize, Color color, ETextAnchor alignment) {
    auto& label = object.AddComponent<Text>();
    if (!font.empty()) label.SetFont(font);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    label.SetString(text);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace Platform::UiRects
