// A placed topping: a CakeItem that reacts in the Topping state and carries a mask renderer
// showing the same picture (used by the drawing tool).
#pragma once

#include "scene/CakeItem.h"

namespace Game {

class ToppingItem : public CakeItem {
public:
    static constexpr const char* FullTypeName = "Game.ToppingItem";

    Platform::Ref<Platform::SpriteRenderer> iconMask;  // template data

    void SpawnItem() override {}
    void Construct(Platform::SpritePtr icon, int sortingOrder) override;
    void SetMaskActive(bool value);

protected:
    EIngameState OwnState() const override { return EIngameState::Topping; }
};

}  // namespace Game
