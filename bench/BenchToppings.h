// Shared by the benchmark programs on the decoration scene: places toppings through the
// controller as the topping panel does, spread in a grid over the cake.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/screen/Sprite.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "scene/ToppingItem.h"

namespace Bench {

// The `i`th topping of a grid `columns` wide and `rows` high over the cake (7 x 5 units).
inline void PlaceSpreadTopping(Game::GameManager& gm, int i, int columns, int rows) {
    static const char* kPictures[] = {"art/toppings/g0_01.png", "art/toppings/g1_02.png",
                                      "art/toppings/g2_03.png", "art/toppings/g3_04.png"};
    Game::ItemPlacement how;
    how.templateName = Game::kToppingItemTemplate;
    how.scale = 0.5f;
    auto* item = gm.PlaceItem<Game::ToppingItem>(how, Platform::Sprites::Load(kPictures[i % 4]));
    if (!item) return;
    float x = -3.5f + 7.0f * static_cast<float>(i % columns) / static_cast<float>(columns - 1);
    float y = -2.0f + 5.0f * static_cast<float>(i / columns) / static_cast<float>(rows - 1);
    item->GetNode().SetPosition(item->GetNode().Position() + Platform::Vector3{x, y, 0});
}

}  // namespace Bench
