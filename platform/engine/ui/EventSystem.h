// The interface event system: once per frame, right after input, it hit-tests the primary
// pointer against every canvas (topmost canvas by sorting order, then the last drawn element)
// and delivers down, up, click, enter/exit and drag to the handler interfaces of EventHandlers.h.
// It also answers "is the pointer over the interface" for the world's touch routing.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Platform {

class Engine;

class Canvas;
class Graphic;

struct UIRaycastResult {
    SceneObject* object = nullptr;  // the graphic's object
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem {
public:
    // Every raycast-target graphic under the screen point (pixels, bottom-left origin), topmost
    // first. Graphics under a CanvasGroup that does not block hits, or clipped away by a Mask,
    // are not hit.
    static std::vector<UIRaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost hit object, or null.
    static SceneObject* Topmost(Vector2 screenPoint);
    // Whether any interface element lies under the point / under the present pointer position.
    static bool IsPointerOverUI(Vector2 screenPoint);
    static bool IsPointerOverUI();

    // How far (pixels) a press must move before it becomes a drag; 10 by default.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // The object holding the selection (a focused text field), or null.
    static SceneObject* Selected();
    // Moves the selection, sending deselect to the old object and select to the new one.
    static void SetSelected(SceneObject* object);
    // The pointer state of the press under way (or of the last one).
    static const PointerEventData& CurrentPointer();

    // The first object at or above `object` with an active handler of kind I, or null.
    template <class I>
    static SceneObject* GetEventHandler(SceneObject* object);
    // Calls fn(handler) on every active component of the object that implements I. Returns
    // whether there was one.
    template <class I, class F>
    static bool Execute(SceneObject* object, F&& fn);

    // Hooks the per-frame processing into the engine's input phase (once per engine; after the
    // input state's hook) and starts with no pointer history. The engine's set-up does this
    // (AttachFrameServices).
    static void Attach(Engine& engine);
    // One frame of pointer processing (the hook calls it).
    static void Process();
    static void Reset();
};

template <class I>
SceneObject* EventSystem::GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o;) {
        for (auto& c : o->Components())
            if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) return o;
        Node* parent = o->GetNode().Parent();
        o = parent ? &parent->Object() : nullptr;
    }
    return nullptr;
}

template <class I, class F>
bool EventSystem::Execute(SceneObject* object, F&& fn) {
    if (!object || object->IsDestroying()) return false;
    // Snapshot first: a handler may add components to its object.
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.Get(); c && c->IsActiveAndEnabled()) fn(*dynamic_cast<I*>(c));
    return !targets.empty();
}

}  // namespace Platform
