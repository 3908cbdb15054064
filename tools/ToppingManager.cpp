// Catalogue-made topping copies on SelectTopping.
#include "tools/ToppingManager.h"

#include "framework/SceneObjectExtensions.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Sprite.h"
#include "scene/ToppingItem.h"

namespace Game {

// Turns a selected id into scene objects: the SelectTopping message reaches OnSelectTopping, which
// scans the catalogue, creates a copy for a match and hands it the picture and a sorting order.
// The order counter carries over from one selection to the next.
void ToppingManager::AddListener() {
    Messenger::AddListener(GameEvent::SelectTopping,
                           Callback<int>(this, &ToppingManager::OnSelectTopping));
}

void ToppingManager::RemoveListener() {
    Messenger::RemoveListener(GameEvent::SelectTopping,
                              Callback<int>(this, &ToppingManager::OnSelectTopping));
}

void ToppingManager::OnSelectTopping(int id) {
    // Raised before the checks, so an unmatched id also uses up a number: starting from 10, the
    // first selection gets 11, the next 12.
    ++startSortingOrder;
    if (!toppingDataSO) return;
    for (const ToppingData& topping : toppingDataSO->ToppingDataList()) {
        // The scan runs on after a match, so entries sharing an id each get a copy.
        if (topping.ID() != id) continue;
        Platform::SceneObject* copy =
            PFramework::SceneObjectExtensions::Create(toppingTemplate, &GetNode());
        if (!copy) continue;
        if (auto* item = copy->GetComponent<ToppingItem>())
            item->Construct(Platform::Sprites::Load(topping.Icon().Path()), startSortingOrder);
        else
            Platform::Log::Warning("ToppingManager: template '" + toppingTemplate +
                                   "' has no ToppingItem");
    }
}

}  // namespace Game
