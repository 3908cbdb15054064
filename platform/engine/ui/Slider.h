// A slider: a value between a minimum and a maximum, set by pressing or dragging along its
// track (the object's own rectangle), with an optional fill and handle that show it.
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform {

class RectNode;

enum class ESliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable,
               public IPointerDownHandler,
               public IBeginDragHandler,
               public IDragHandler {
public:
    // Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Signal<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // A range with min > max is swapped.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value; }
    // Clamped to the range (and rounded with whole numbers); notifies when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    ESliderDirection Direction() const { return direction; }
    void SetDirection(ESliderDirection d);
    // Optional visuals: the fill stretches from the start to the value, the handle sits at it.
    void SetFillRect(RectNode* fill);
    void SetHandleRect(RectNode* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override {}
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void SetFromScreen(Vector2 screen);
    void UpdateVisuals();

    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    ESliderDirection direction = ESliderDirection::LeftToRight;
    Ref<SceneObject> fill, handle;
};

}  // namespace Platform
