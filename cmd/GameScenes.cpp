// The scene list, by build index: the game's scenes, then development scenes from 90 on.
#include "cmd/GameScenes.h"

#include "app/BootScenes.h"
#include "devtools/scenes/GalleryScene.h"
#include "devtools/scenes/PlaygroundScene.h"
#include "home/GamePopupTemplates.h"
#include "home/HomeScene.h"
#include "platform/engine/SceneManager.h"
#include "scene/IngameScene.h"
#include "tools/IngameToolsUI.h"

namespace CakeDay {

void RegisterGameScenes() {
    Game::RegisterBootScenes();
    Game::RegisterHomeScene();
    Game::RegisterIngameScene(Game::BuildIngameToolsUI);
    Game::RegisterGamePopupTemplates();
    // Development: every drawable kind on one screen.
    Platform::SceneManager::Register(90, "Gallery", BuildGalleryScene);
    // Development: controls, a list and movable items to try input on.
    Platform::SceneManager::Register(91, "Playground", BuildPlaygroundScene);
}

int DefaultStartScene() {
    // A launch opens the first scene of the boot.
    return Platform::SceneManager::IndexOf("Idle");
}

}  // namespace CakeDay
