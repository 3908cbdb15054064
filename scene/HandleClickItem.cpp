// World touch routing: one press goes to the topmost answering hit under the pointer; a release
// goes to every answering hit, topmost first. Presses over the interface are not routed, so a
// drag that starts on a panel never reaches the items beneath it; a release over the interface
// ends the press that is under way (the pressed item alone hears it).
#include "scene/HandleClickItem.h"

#include <algorithm>

#include "framework/ListExtensions.h"
#include "platform/Input.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/InterfaceHit.h"

namespace Game {

void HandleClickItem::Start() {
    cam = Platform::Camera::Main();
    MessengerBehaviour::Start();
}

void HandleClickItem::AddListener() {
    Messenger::AddListener(GameEvent::OnDown,
                           Callback<Platform::Vector3>(this, &HandleClickItem::OnDown));
    Messenger::AddListener(GameEvent::OnUp,
                           Callback<Platform::Vector3>(this, &HandleClickItem::OnUp));
    Messenger::AddListener(GameEvent::OnDrag,
                           Callback<Platform::Vector3>(this, &HandleClickItem::OnDrag));
}

void HandleClickItem::RemoveListener() {
    Messenger::RemoveListener(GameEvent::OnDown,
                              Callback<Platform::Vector3>(this, &HandleClickItem::OnDown));
    Messenger::RemoveListener(GameEvent::OnUp,
                              Callback<Platform::Vector3>(this, &HandleClickItem::OnUp));
    Messenger::RemoveListener(GameEvent::OnDrag,
                              Callback<Platform::Vector3>(this, &HandleClickItem::OnDrag));
}

bool HandleClickItem::IsPointerOverInterface() const {
    return IsOverInterface(Platform::Input::PointerPosition());
}

int HandleClickItem::RaycastResultCompare(const Platform::RaycastHit2D& r1,
                                          const Platform::RaycastHit2D& r2) {
    Platform::SceneObject* a = r1.Object();
    Platform::SceneObject* b = r2.Object();
    if (!a || !b) return 0;
    auto* ra = a->GetComponent<Platform::SpriteRenderer>();
    auto* rb = b->GetComponent<Platform::SpriteRenderer>();
    if (ra && rb) {
        if (ra->SortingLayer() != rb->SortingLayer())
            return ra->SortingLayer() > rb->SortingLayer() ? -1 : 1;
        if (ra->SortingOrder() != rb->SortingOrder())
            return ra->SortingOrder() > rb->SortingOrder() ? -1 : 1;
        return 0;
    }
    int ia = a->GetNode().SiblingIndex(), ib = b->GetNode().SiblingIndex();
    return ia == ib ? 0 : (ia > ib ? -1 : 1);
}

std::vector<IInputCallback2*> HandleClickItem::HitTest(Platform::Vector3 pos) const {
    std::vector<IInputCallback2*> answering;
    Platform::Camera* camera = cam.Get();
    if (!camera) return answering;
    // The camera looks along z, so the ray through the pointer meets every 2D area at the same
    // x-y point: the screen point on the camera's view.
    Platform::Vector3 world = camera->ScreenToWorldPoint({pos.x, pos.y, 0});
    auto hits = Platform::Physics2D::RaycastAll({world.x, world.y}, layerMask);
    // Stable, so equal hits keep the facility's own (drawing) order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& r1, const auto& r2) {
        return RaycastResultCompare(r1, r2) < 0;
    });
    for (const auto& hit : hits) {
        if (!hit.collider) continue;
        if (auto* target = hit.Object()->GetComponent<IInputCallback2>())
            answering.push_back(target);
    }
    return answering;
}

void HandleClickItem::OnDown(Platform::Vector3 pos) {
    if (IsPointerOverInterface()) return;
    auto hits = HitTest(pos);
    downing = true;
    pressed = nullptr;
    if (hits.empty()) return;
    PFramework::ListExtensions::First(hits)->OnDown();
    if (auto* component =
            dynamic_cast<Platform::Component*>(PFramework::ListExtensions::First(hits)))
        pressed = &component->GetObject();
    if (delIcon) delIcon->SetActive(true);
}

void HandleClickItem::OnDrag(Platform::Vector3 pos) {
    if (!downing) return;
    auto hits = HitTest(pos);
    if (!hits.empty()) PFramework::ListExtensions::First(hits)->OnDrag();
}

void HandleClickItem::OnUp(Platform::Vector3 pos) {
    downing = false;
    if (IsPointerOverInterface()) {
        // Dragged onto a panel or the tab bar: the release still ends the press (the item drops
        // its enlarged hit box and pressed look), so the next drag moves what lies under it.
        EndPress();
        return;
    }
    // Every answering hit hears the release, so an item that was pressed gets it even when
    // another one has slid over it.
    for (IInputCallback2* target : HitTest(pos)) target->OnUp();
    pressed = nullptr;
    if (delIcon) delIcon->SetActive(false);
}

void HandleClickItem::EndPress() {
    if (Platform::SceneObject* object = pressed.Get())
        if (auto* target = object->GetComponent<IInputCallback2>()) target->OnUp();
    pressed = nullptr;
    if (delIcon) delIcon->SetActive(false);
}

}  // namespace Game
