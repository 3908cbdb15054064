// Pointer processing for the interface. One pointer (the primary one) drives it: a phone's
// first finger or the mouse; multi-finger work belongs to gestures.
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "platform/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/Mask.h"

namespace Platform {

namespace {

struct State {
    PointerEventData pointer;
    std::vector<Ref<SceneObject>> entered;  // the hovered object and its ancestors
    Ref<SceneObject> selected;
    Vector2 lastPosition;
};

State g_state;
float g_dragThreshold = 10;

// Depth-first in child order, so a later entry draws over an earlier one. Nested canvases are
// walked as canvases of their own.
void CollectHits(Node& node, Canvas& canvas, Vector2 canvasPoint, bool isRoot,
                 std::vector<UIRaycastResult>& out) {
    SceneObject& object = node.Object();
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    if (!isRoot) {
        if (auto* nested = object.GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled())
            return;
    }
    for (auto& c : object.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsActiveAndEnabled() || !g->RaycastTarget() || !g->Rect()) continue;
        Vector3 local = node.InverseTransformPoint(Vector3(canvasPoint.x, canvasPoint.y, 0));
        if (!g->LocalRect().Contains(Vector2(local))) continue;
        if (!CanvasGroup::GroupBlocksRaycasts(node)) continue;
        if (Mask::ClipsPoint(node, canvasPoint)) continue;
        out.push_back({&object, g, &canvas});
        break;  // one hit per object
    }
    for (Node* child : node.Children()) CollectHits(*child, canvas, canvasPoint, false, out);
}

std::vector<SceneObject*> Chain(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (SceneObject* o = object; o;) {
        chain.push_back(o);
        Node* parent = o->GetNode().Parent();
        o = parent ? &parent->Object() : nullptr;
    }
    return chain;
}

// Exit for the objects no longer under the pointer (innermost first), enter for the new ones
// (outermost first).
void UpdateHover(SceneObject* hovered) {
    PointerEventData& data = g_state.pointer;
    std::vector<SceneObject*> next = Chain(hovered);
    std::vector<Ref<SceneObject>> old = std::move(g_state.entered);
    g_state.entered.clear();
    for (auto& ref : old) {
        SceneObject* o = ref.Get();
        if (!o || std::find(next.begin(), next.end(), o) != next.end()) continue;
        EventSystem::Execute<IPointerExitHandler>(
            o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = hovered;
    for (auto it = next.rbegin(); it != next.rend(); ++it) {
        SceneObject* o = *it;
        bool was = std::any_of(old.begin(), old.end(), [o](auto& r) { return r.Get() == o; });
        if (!was)
            EventSystem::Execute<IPointerEnterHandler>(
                o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    for (SceneObject* o : next) g_state.entered.emplace_back(o);
}

void SendUp(SceneObject* target) {
    PointerEventData& data = g_state.pointer;
    EventSystem::Execute<IPointerUpHandler>(target,
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

}  // namespace

std::vector<UIRaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<UIRaycastResult> all;
    std::vector<Canvas*> canvases = Canvas::All();
    // Topmost canvas first; within a canvas the last drawn element first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        RectNode* root = canvas->Root();
        if (!root || !canvas->IsActiveAndEnabled()) continue;
        std::vector<UIRaycastResult> hits;
        CollectHits(*root, *canvas, canvas->ScreenToCanvas(screenPoint), true, hits);
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

SceneObject* EventSystem::Topmost(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) {
    return !RaycastAll(screenPoint).empty();
}

bool EventSystem::IsPointerOverUI() {
    return IsPointerOverUI(Input::PointerPosition());
}

float EventSystem::DragThreshold() {
    return g_dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    g_dragThreshold = pixels < 0 ? 0 : pixels;
}

SceneObject* EventSystem::Selected() {
    return g_state.selected.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = g_state.selected.Get();
    if (old == object) return;
    g_state.selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // The deselect handler may itself have moved the selection; honour that.
    if (g_state.selected.Get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

const PointerEventData& EventSystem::CurrentPointer() {
    return g_state.pointer;
}

void EventSystem::Attach(Engine& engine) {
    static const int key = 0;
    if (engine.AddPhaseHookOnce(&key, EFramePhase::Input,
                                [](float, float) { EventSystem::Process(); }))
        g_state = State{};  // a new engine starts with no pointer history
}

void EventSystem::Reset() {
    g_state = State{};
}

void EventSystem::Process() {
    PointerEventData& data = g_state.pointer;
    Vector2 position = Input::PointerPosition();
    bool down = Input::PointerDown(), held = Input::PointerHeld(), up = Input::PointerUp();
    if (!down && !held && !up) {
        g_state.lastPosition = position;
        return;
    }
    SceneObject* hit = (down || held || up) ? Topmost(position) : nullptr;
    data.position = position;
    data.delta = down ? Vector2{} : position - g_state.lastPosition;
    g_state.lastPosition = position;
    data.pointerCurrentRaycast = hit;

    if (down) {
        // The finger that went down at the pointer's position is the primary one.
        data.pointerId = Input::kMouseFingerId;
        for (const Touch& t : Input::Touches())
            if (t.phase == ETouchPhase::Began && t.position == position)
                data.pointerId = t.fingerId;
        data.pressPosition = position;
        data.dragging = false;
        data.eligibleForClick = true;
        UpdateHover(hit);
        SceneObject* press = nullptr;
        for (SceneObject* o : Chain(hit))
            if (Execute<IPointerDownHandler>(
                    o, [&](IPointerDownHandler& h) { h.OnPointerDown(data); })) {
                press = o;
                break;
            }
        if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
        data.pointerPress = press;
        data.pointerDrag = GetEventHandler<IDragHandler>(hit);
        // A press anywhere moves the selection: onto a selectable, or away from the old one.
        SetSelected(GetEventHandler<ISelectHandler>(hit));
        return;
    }

    // Held or released: moves first, so the release frame's movement is still dragged.
    if (held) UpdateHover(hit);
    SceneObject* drag = data.pointerDrag.Get();
    if (drag && !data.dragging &&
        Vector2::Distance(position, data.pressPosition) >= g_dragThreshold) {
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The drag belongs to another handler (a list under a button): the press is over and
        // can no longer click.
        SceneObject* press = data.pointerPress.Get();
        if (press && press != drag) {
            SendUp(press);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    if (data.dragging && drag && (data.delta.x != 0 || data.delta.y != 0))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });

    if (up) {
        SceneObject* press = data.pointerPress.Get();
        SendUp(press);
        if (press && data.eligibleForClick && GetEventHandler<IPointerClickHandler>(hit) == press)
            Execute<IPointerClickHandler>(press,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (data.dragging && drag)
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.pointerDrag = nullptr;
        UpdateHover(nullptr);
    }
}

}  // namespace Platform
