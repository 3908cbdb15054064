// The delete zone: opens in the states where items move, lights up while a drag hovers inside its
// radius, and on every release returns each placed item lying strictly inside the radius to the
// scene pool. The dragged item is kept under the finger by its gesture, so "inside" means dropped.
#include "scene/HandleDelete.h"

#include "framework/NodeExtensions.h"
#include "platform/engine/Node.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/GameManager.h"
#include "scene/InterfaceHit.h"
#include "scene/PoolManager.h"

namespace Game {

namespace {
constexpr float kShowDuration = 0.2f;
constexpr float kHoverScale = 1.1f;

float DistanceXY(Platform::Vector3 a, Platform::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

void HandleDelete::Start() {
    MessengerBehaviour::Start();
    cam = Platform::Camera::Main();
    if (container) container->SetLocalScale({0, 0, 0});
    if (spriteRenderer) spriteRenderer->GetObject().SetActive(false);
}

void HandleDelete::OnDestroy() {
    tween.Kill();
    MessengerBehaviour::OnDestroy();
}

void HandleDelete::AddListener() {
    Messenger::AddListener(GameEvent::OnDown,
                           Callback<Platform::Vector3>(this, &HandleDelete::OnDown));
    Messenger::AddListener(GameEvent::OnUp, Callback<Platform::Vector3>(this, &HandleDelete::OnUp));
    Messenger::AddListener(GameEvent::OnDrag,
                           Callback<Platform::Vector3>(this, &HandleDelete::OnDrag));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &HandleDelete::OnChangeGameState));
}

void HandleDelete::RemoveListener() {
    Messenger::RemoveListener(GameEvent::OnDown,
                              Callback<Platform::Vector3>(this, &HandleDelete::OnDown));
    Messenger::RemoveListener(GameEvent::OnUp,
                              Callback<Platform::Vector3>(this, &HandleDelete::OnUp));
    Messenger::RemoveListener(GameEvent::OnDrag,
                              Callback<Platform::Vector3>(this, &HandleDelete::OnDrag));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &HandleDelete::OnChangeGameState));
}

void HandleDelete::OnChangeGameState(EIngameState state) {
    bool moving = state == EIngameState::Topping || state == EIngameState::Candle ||
                  state == EIngameState::Text || state == EIngameState::Upload;
    if (moving) {
        if (activeByGameState) return;
        Show();
        activeByGameState = true;
        isActive = true;
    } else if (activeByGameState) {
        Hide();
        activeByGameState = false;
        isActive = false;
    }
}

void HandleDelete::Show() {
    tween.Kill();
    if (container)
        tween =
            Platform::DOScale(*container, 1.0f, kShowDuration)->SetEase(Platform::EEase::OutBack);
}

void HandleDelete::Hide() {
    tween.Kill();
    if (container)
        tween =
            Platform::DOScale(*container, 0.0f, kShowDuration)->SetEase(Platform::EEase::InBack);
}

bool HandleDelete::Inside(Platform::Vector3 world) const {
    // Strict: a point exactly on the rim is outside.
    return DistanceXY(world, GetNode().Position()) < distance;
}

void HandleDelete::OnDown(Platform::Vector3 /*pos*/) {}

void HandleDelete::OnDrag(Platform::Vector3 pos) {
    if (!isActive || !cam) return;
    bool hover = Inside(cam->ScreenToWorldPoint({pos.x, pos.y, 0}));
    if (spriteRenderer) spriteRenderer->SetColor(hover ? hoverColor : normalColor);
    float s = hover ? kHoverScale : 1.0f;
    GetNode().SetLocalScale({s, s, s});
}

void HandleDelete::OnUp(Platform::Vector3 pos) {
    if (!isActive) return;
    // A release over the interface (a panel, the tab bar, a button) ends the drag there; it is
    // not a drop on the bin.
    GameManager* gm = IsOverInterface({pos.x, pos.y}) ? nullptr : GameManager::Instance();
    if (gm) {
        // A copy: removing from the list must not make the walk skip the next item.
        std::vector<Platform::Node*> items = gm->ListToppingOnScene();
        for (Platform::Node* item : items) {
            if (!item || !Inside(item->Position())) continue;
            PoolManager::Despawn(item);
            gm->RemoveListToppingOnScene(item);
        }
    }
    if (spriteRenderer) spriteRenderer->SetColor(normalColor);
    PFramework::NodeExtensions::ResetScale(GetNode());
}

}  // namespace Game
