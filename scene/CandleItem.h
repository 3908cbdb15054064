// A placed decorative candle: a CakeItem that reacts in the Candle state, with the node its flame
// sits on and a touch button (gButton) that hides itself when pressed or dragged over once the
// cake is finished.
#pragma once

#include "scene/CakeItem.h"

namespace Game {

class GButton;

class CandleItem : public CakeItem {
public:
    static constexpr const char* FullTypeName = "Game.CandleItem";

    // Template data.
    Platform::Node* flame = nullptr;
    Platform::Ref<GButton> gButton;

    void SpawnItem() override {}
    void Construct(Platform::SpritePtr icon, int sortingOrder) override;
    // The flame node's local position, in the candle's own coordinates.
    void SetFlamePosition(Platform::Vector3 value);
    // The button's press and drag: hides the button in Finish, does nothing otherwise.
    void OnItemClick();

protected:
    EIngameState OwnState() const override { return EIngameState::Candle; }
    void Start() override;
    // Back in the pool: touchable again, with its button shown.
    void OnDisable() override;
};

}  // namespace Game
