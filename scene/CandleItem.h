// A placed decorative candle: a CakeItem that reacts in the Candle state, with the node its flame
// sits on. The touch button on the candle (gButton) belongs to the lighting tools.
#pragma once

#include "scene/CakeItem.h"

namespace Game {

class GButton;

class CandleItem : public CakeItem {
public:
    static constexpr const char* FullTypeName = "Game.CandleItem";

    // Template data.
    Platform::Node* flame = nullptr;
    Platform::Ref<GButton> gButton;  // none until the lighting tools provide the touch button

    void SpawnItem() override {}
    void Construct(Platform::SpritePtr icon, int sortingOrder) override;
    // The flame node's local position, in the candle's own coordinates.
    void SetFlamePosition(Platform::Vector3 value);

protected:
    EIngameState OwnState() const override { return EIngameState::Candle; }
};

}  // namespace Game
