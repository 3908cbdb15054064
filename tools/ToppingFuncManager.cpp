// Collection of the scene's placed toppings and their touchability by state.
#include "tools/ToppingFuncManager.h"

#include <algorithm>

namespace Game {

// Two bus messages meet in one shared list: SpawnCakeItem adds a topping to listToppingItem, and
// ChangeGameState walks that list to switch tapping on or off. Adding a topping does not switch
// it, so it keeps the touchability it came with until the next state change.
void ToppingFuncManager::AddListener() {
    Messenger::AddListener(
        GameEvent::SpawnCakeItem,
        Callback<Platform::SceneObject*>(this, &ToppingFuncManager::OnSpawnCakeItem));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &ToppingFuncManager::OnChangeGameState));
}

void ToppingFuncManager::RemoveListener() {
    // The callbacks are built again from the same object and methods as in AddListener, so the two
    // functions have to change together.
    Messenger::RemoveListener(
        GameEvent::SpawnCakeItem,
        Callback<Platform::SceneObject*>(this, &ToppingFuncManager::OnSpawnCakeItem));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &ToppingFuncManager::OnChangeGameState));
}

void ToppingFuncManager::OnSpawnCakeItem(Platform::SceneObject* item) {
    if (!item) return;
    ToppingItem* topping = item->GetComponent<ToppingItem>();
    if (!topping) return;
    // An object announced again stays a single entry.
    bool listed =
        std::any_of(listToppingItem.begin(), listToppingItem.end(),
                    [topping](const Platform::Ref<ToppingItem>& t) { return t == topping; });
    if (!listed) listToppingItem.emplace_back(topping);
}

void ToppingFuncManager::OnChangeGameState(EIngameState state) {
    // An empty reference is skipped before GetObject is called on it.
    for (auto& topping : listToppingItem)
        if (topping && topping->GetObject().ActiveInHierarchy())
            topping->SetTapable(state == EIngameState::Topping);
}

}  // namespace Game
