// Slider: the pointer's position along the track becomes the value.
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/RectNode.h"
#include "platform/engine/screen/Canvas.h"

namespace Platform {

// Keeps one value and shows it through the anchors of the fill and handle. Value changes go
// through Set, which limits the value, stores it, updates the visuals and then notifies. A press
// or drag becomes a fraction of the track and takes the same path through SetNormalizedValue.
void Slider::SetRange(float min, float max) {
    if (min > max) std::swap(min, max);
    minValue = min;
    maxValue = max;
    // Pulls the current value into the new range: 8 becomes 5 when the range is now 0 to 5, and
    // listeners are told.
    Set(value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    Set(Mathf::Lerp(minValue, maxValue, Mathf::Clamp01(t)), true);
}

void Slider::SetDirection(ESliderDirection d) {
    direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectNode* node) {
    fill = node ? &node->Object() : nullptr;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectNode* node) {
    handle = node ? &node->Object() : nullptr;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // NaN would pass through the clamp and, never being equal to itself, count as a change on
    // every call.
    if (std::isnan(v)) v = minValue;
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    // Raised last, so a handler that reads or sets the slider finds value and visuals already in
    // step.
    if (changed && notify) onValueChanged.Raise(value);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool horizontal =
        direction == ESliderDirection::LeftToRight || direction == ESliderDirection::RightToLeft;
    bool reversed =
        direction == ESliderDirection::RightToLeft || direction == ESliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto setAxis = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    if (SceneObject* f = fill.Get())
        if (RectNode* r = f->GetRectNode()) {
            Vector2 min = r->AnchorMin(), max = r->AnchorMax();
            // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the anchors on the
            // other axis stay as they were.
            setAxis(min, reversed ? 1 - t : 0);
            setAxis(max, reversed ? 1 : t);
            r->SetAnchors(min, max);
        }
    if (SceneObject* h = handle.Get())
        if (RectNode* r = h->GetRectNode()) {
            Vector2 min = r->AnchorMin(), max = r->AnchorMax();
            float at = reversed ? 1 - t : t;
            // Equal anchors pin the handle to a point on the track, so it does not stretch with
            // the value.
            setAxis(min, at);
            setAxis(max, at);
            r->SetAnchors(min, max);
        }
}

void Slider::SetFromScreen(Vector2 screen) {
    auto* canvas = GetObject().GetComponentInParent<Canvas>();
    RectNode* rect = GetObject().GetRectNode();
    if (!canvas || !rect) return;
    Vector3 local = rect->InverseTransformPoint(Vector3(canvas->ScreenToCanvas(screen)));
    Rect r = rect->GetRect();
    bool horizontal =
        direction == ESliderDirection::LeftToRight || direction == ESliderDirection::RightToLeft;
    float span = horizontal ? r.width : r.height;
    if (span <= 0) return;
    // Measured from the rectangle's own edge, so the pivot does not matter: with r.x = -100 and a
    // width of 200, local x 50 gives 0.75. Points beyond the track are clamped in
    // SetNormalizedValue.
    float t = horizontal ? (local.x - r.x) / span : (local.y - r.y) / span;
    if (direction == ESliderDirection::RightToLeft || direction == ESliderDirection::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (IsInteractable()) SetFromScreen(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each event, so a slider switched off in the middle of a drag stops following.
    if (IsInteractable()) SetFromScreen(data.position);
}

}  // namespace Platform
