// Placed items: construction from a picture, the pressed look (a quick pop and a hit box ten times
// larger, so the gesture keeps a fast finger), and touchability through the hit box.
#include "scene/CakeItem.h"

#include <algorithm>

#include "framework/NodeExtensions.h"
#include "platform/engine/Node.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/GameManager.h"

namespace Game {

namespace {
constexpr float kPressedColliderFactor = 10.0f;
constexpr float kPopScale = 1.1f;
constexpr float kPopDuration = 0.05f;
}  // namespace

void CakeItem::Construct(Platform::SpritePtr icon, int sortingOrder) {
    if (spriteRenderer) {
        if (icon) spriteRenderer->SetSprite(icon);
        spriteRenderer->SetSortingOrder(sortingOrder);
    }
    if (mainSR) mainSR->SetSortingOrder(sortingOrder);
    rootSC = CacheNode().LocalScale();

    Platform::Vector2 picture{0, 0};
    if (spriteRenderer && spriteRenderer->Sprite()) picture = spriteRenderer->Sprite()->WorldSize();
    rootCollider = {std::max(picture.x, minCollider.x), std::max(picture.y, minCollider.y)};
    SetColliderSize(rootCollider);
}

void CakeItem::SetColliderSize(Platform::Vector2 size) {
    if (collider2DSelf) collider2DSelf->SetSize(size);
}

bool CakeItem::InOwnState() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->CurrentGameState() == OwnState();
}

void CakeItem::OnDown() {
    if (!InOwnState()) return;
    downing = true;
    SetColliderSize(
        {rootCollider.x * kPressedColliderFactor, rootCollider.y * kPressedColliderFactor});
    if (mainTrans) {
        _popTween.Kill();
        _popTween = Platform::DOScale(*mainTrans, kPopScale, kPopDuration);
    }
}

void CakeItem::OnUp() {
    if (!InOwnState()) return;
    downing = false;
    _popTween.Kill();
    if (mainTrans) PFramework::NodeExtensions::ResetScale(*mainTrans);
    SetColliderSize(rootCollider);
}

void CakeItem::SetTapable(bool value) {
    if (collider2DSelf) collider2DSelf->SetEnabled(value);
}

void CakeItem::SetScale(float value) {
    rootSC = {value, value, value};
    CacheNode().SetLocalScale(rootSC);
}

void CakeItem::OnDisable() {
    // A pooled item comes back touchable, whatever state it was put away in.
    if (collider2DSelf) collider2DSelf->SetEnabled(true);
}

}  // namespace Game
