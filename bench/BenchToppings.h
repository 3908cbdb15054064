// Shared by the benchmark programs on the decoration scene: opens the scene on the drawing
// world, switches its state as a tool tab does, and places toppings through the controller as the
// topping panel does, spread in a grid over the cake.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchDisplay.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/screen/Sprite.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "scene/ToppingItem.h"
#include "tools/IngameToolsUI.h"

namespace Bench {

// Opens the drawing world in `dataFolder`, starts the decoration scene with cake 3 and steps it
// past its first frames; the program exits when the scene has no controller.
inline Game::GameManager& OpenDecorationScene(DrawingWorld& world, const std::string& dataFolder) {
    OpenDrawingWorld(world, dataFolder, Platform::ELogLevel::Error);
    Game::RegisterIngameScene(Game::BuildIngameToolsUI);
    Game::GameStatic::SetChoiseCakeID(3);
    world.engine->Start(Game::kIngameSceneIndex);
    for (int i = 0; i < 5; ++i) world.engine->Tick(1.0f / 60.0f);
    Game::GameManager* gm = Game::GameManager::Instance();
    if (!gm) {
        std::fprintf(stderr, "the scene has no GameManager\n");
        std::exit(1);
    }
    return *gm;
}

// A state change as a tool tab makes it: broadcast first, then stored.
inline void ChangeState(Game::GameManager& gm, Game::EIngameState state) {
    Messenger::Broadcast(GameEvent::ChangeGameState, state);
    gm.SetCurrentGameState(state);
}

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
