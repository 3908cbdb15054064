// Keeps the candles placed in this scene touchable only while the scene is in the Candle state:
// it collects every placed candle as it is announced and switches their hit boxes on every
// state change.
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "scene/CandleItem.h"
#include "scene/EIngameState.h"

namespace Game {

class CandleFuncManager : public MessengerBehaviour {
public:
    void AddListener() override;
    void RemoveListener() override;

    // A newly placed item: kept (once) when it carries a CandleItem.
    void OnSpawnCakeItem(Platform::SceneObject* item);
    // Active candles become touchable in Candle and untouchable in every other state; pooled
    // (inactive) ones are left alone.
    void OnChangeGameState(EIngameState state);

    std::vector<Platform::Ref<CandleItem>> listCandleItem;
};

}  // namespace Game
