// Collection of the scene's placed candles and their touchability by state.
#include "tools/candle/CandleFuncManager.h"

#include <algorithm>

namespace Game {

// Two messages work on one list: a placement announcement adds its candle to listCandleItem, and a
// state change walks that list to switch tapping on or off.
void CandleFuncManager::AddListener() {
    Messenger::AddListener(
        GameEvent::SpawnCakeItem,
        Callback<Platform::SceneObject*>(this, &CandleFuncManager::OnSpawnCakeItem));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &CandleFuncManager::OnChangeGameState));
}

// Names the same object and method pairs as AddListener, so each removal matches its registration;
// change the two together.
void CandleFuncManager::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::SpawnCakeItem,
        Callback<Platform::SceneObject*>(this, &CandleFuncManager::OnSpawnCakeItem));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &CandleFuncManager::OnChangeGameState));
}

void CandleFuncManager::OnSpawnCakeItem(Platform::SceneObject* item) {
    if (!item) return;
    CandleItem* candle = item->GetComponent<CandleItem>();
    if (!candle) return;
    // A pooled candle announced again is the same component, so this check keeps one entry for
    // each.
    bool listed = std::any_of(listCandleItem.begin(), listCandleItem.end(),
                              [candle](const Platform::Ref<CandleItem>& c) { return c == candle; });
    if (!listed) listCandleItem.emplace_back(candle);
}

void CandleFuncManager::OnChangeGameState(EIngameState state) {
    // Nothing here takes entries out, so a reference may have gone empty and is tested first.
    for (auto& candle : listCandleItem)
        if (candle && candle->GetObject().ActiveInHierarchy())
            candle->SetTapable(state == EIngameState::Candle);
}

}  // namespace Game
