// The pointer events the interface event system delivers, and the handler interfaces a
// component implements to receive them. A component may implement any number of them; only
// components that are enabled on active objects receive events.
#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Platform {

// The state of the primary pointer as one event sees it. Positions are screen pixels,
// bottom-left origin.
struct PointerEventData {
    int64_t pointerId = 0;
    Vector2 position;
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the press started
    bool dragging = false;
    // Still a click candidate: false once a drag moved the press to another handler.
    bool eligibleForClick = false;
    Ref<SceneObject> pointerEnter;           // topmost hit object under the pointer
    Ref<SceneObject> pointerPress;           // object that took the press (down handler)
    Ref<SceneObject> pointerDrag;            // object that takes the drag
    Ref<SceneObject> pointerCurrentRaycast;  // the hit object itself (maybe a child graphic)
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace Platform

namespace Platform {

// Selection: the event system selects the press target (a text field takes the keyboard this
// way) and deselects it when a press lands elsewhere.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Platform
