// Keeps the toppings placed in this scene touchable only while the scene is in the Topping state:
// it collects every placed topping as it is announced and switches their hit boxes on every
// state change.
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "scene/EIngameState.h"
#include "scene/ToppingItem.h"

namespace Game {

class ToppingFuncManager : public MessengerBehaviour {
public:
    void AddListener() override;
    void RemoveListener() override;

    // A newly placed item: kept (once) when it carries a ToppingItem.
    void OnSpawnCakeItem(Platform::SceneObject* item);
    // Active toppings become touchable in Topping and untouchable in every other state; pooled
    // (inactive) ones are left alone.
    void OnChangeGameState(EIngameState state);

    std::vector<Platform::Ref<ToppingItem>> listToppingItem;
};

}  // namespace Game
