// A loaded decoration scene for tests: the real scene builder (with the tools when the build has
// them), a 540x960 screen, the chosen cake, and helpers that place items through the controller and
// convert world points to the screen pixels the input driver feeds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/GameStatic.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Sprite.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "scene/PoolManager.h"
#include "scene/ToppingItem.h"
#include "tests/support/TestGame.h"
#include "tests/ui/InputDriver.h"

#include "tools/IngameToolsUI.h"

namespace Testing {

class IngameFixture : public ::testing::Test {
protected:
    static constexpr int kCakeId = 3;

    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
        Game::GameStatic::SetChoiseCakeID(kCakeId);
        game.LoadScene(Game::kIngameSceneIndex);
        // The first frame starts everything; the next one runs the first state broadcast.
        game.Step(3);
        gm = Game::GameManager::Instance();
        ASSERT_NE(gm, nullptr);
    }

    // Announces and stores a state, as a tool tab does.
    void EnterState(Game::EIngameState state) {
        Messenger::Broadcast(GameEvent::ChangeGameState, state);
        gm->SetCurrentGameState(state);
    }

    // Places a topping through the controller as the topping panel does (next drawing order,
    // scale 0.5, moved down by the offset, listed); then moved to `at` (a finger would drag it
    // there).
    Game::ToppingItem* PlaceTopping(Platform::Vector3 at,
                                    const std::string& picture = "art/toppings/g0_01.png") {
        auto* item =
            gm->PlaceItem<Game::ToppingItem>(ToppingPlacement(), Platform::Sprites::Load(picture));
        if (item) item->GetNode().SetPosition(at);
        return item;
    }

    static Game::ItemPlacement ToppingPlacement() {
        Game::ItemPlacement how;
        how.templateName = Game::kToppingItemTemplate;
        how.scale = 0.5f;
        return how;
    }

    Platform::Vector2 ToScreen(Platform::Vector3 world) const {
        Platform::Vector3 s = Platform::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Platform::Vector3 BinPosition() { return game.Find("HandleDelete")->GetNode().Position(); }

    TestGame game;
    InputDriver input{game};
    Game::GameManager* gm = nullptr;
};

}  // namespace Testing
