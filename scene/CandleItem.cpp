// A placed decorative candle and its flame anchor.
#include "scene/CandleItem.h"

#include "platform/engine/Node.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/GButton.h"
#include "scene/GameManager.h"

namespace Game {

void CandleItem::Construct(Platform::SpritePtr icon, int sortingOrder) {
    CakeItem::Construct(icon, sortingOrder);
    if (spriteRenderer) spriteRenderer->SetSortingOrder(sortingOrder);
}

// Press and drag share one handler, which reads the game state when it is called, so this single
// registration serves every state.
void CandleItem::Start() {
    if (gButton)
        gButton->Construct(Callback<>(this, &CandleItem::OnItemClick), {},
                           Callback<>(this, &CandleItem::OnItemClick));
}

void CandleItem::OnItemClick() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->CurrentGameState() == EIngameState::Finish && gButton)
        gButton->GetObject().SetActive(false);
}

// Undoes what OnItemClick may have hidden in Finish; otherwise a reused candle would come back
// with its button inactive. The base call restores the hit box.
void CandleItem::OnDisable() {
    CakeItem::OnDisable();
    if (gButton) gButton->GetObject().SetActive(true);
}

void CandleItem::SetFlamePosition(Platform::Vector3 value) {
    if (flame) flame->SetLocalPosition(value);
}

}  // namespace Game
