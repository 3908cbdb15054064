// The status line's placement under the safe area's top edge.
#include "app/LoadingStateManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Text.h"

namespace Game {

void LoadingStateManager::SetText(const std::string& text) {
    if (txtInfor) txtInfor->SetString(text);
    // The line's backing shows only with a status on it.
    if (rect) rect->Object().SetActive(!text.empty());
}

void LoadingStateManager::DestroySelf() {
    Platform::SceneObject* target = rect ? &rect->Object() : &GetObject();
    // The line may sit on its own canvas object: take that root with it.
    while (target->GetNode().Parent()) target = &target->GetNode().Parent()->Object();
    Platform::SceneObject::Destroy(target);
    instance.Reset();
}

LoadingStateManager* LoadingStateManager::Find() {
    if (!instance) {
        auto* found =
            Platform::Engine::Current().GetWorld().FindObjectOfType<LoadingStateManager>();
        if (found && !found->GetObject().IsDestroying()) instance = found;
    }
    return instance.Get();
}

void LoadingStateManager::Start() {
    if (!rect) return;
    Platform::Rect safe = Platform::Screen::SafeArea();
    float screenUnits =
        safe.y + safe.height - static_cast<float>(Platform::Screen::Height()) - kTopMargin;
    // The line is anchored to the top of its canvas; screen units to the canvas's own.
    auto* canvas = rect->Object().GetComponentInParent<Platform::Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Platform::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.x, screenUnits / (scale > 0 ? scale : 1.0f)});
}

}  // namespace Game
