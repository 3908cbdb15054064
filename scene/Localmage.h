// An item that only shows a given picture and goes back to the scene pool on Clear (the drawing
// tool's stamps). It never reacts to presses.
#pragma once

#include "scene/CakeItem.h"

namespace Game {

class Localmage : public CakeItem {
public:
    static constexpr const char* FullTypeName = "Game.Localmage";

    void SpawnItem() override {}
    void SetSprite(Platform::SpritePtr sprite);
    // Returns the item to the scene pool.
    void Clear();
    // Stamps never react to presses, whatever the state.
    void OnDown() override {}
    void OnUp() override {}

protected:
    EIngameState OwnState() const override { return EIngameState::None; }
};

}  // namespace Game
