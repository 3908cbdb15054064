// The scene list, by build index: the game's scenes, then development scenes from 90 on.
#include "cmd/GameScenes.h"

#include "ads/AdsManagers.h"
#include "analytics/ServiceManagers.h"
#include "app/AppPopupTemplates.h"
#include "app/BootScenes.h"
#include "app/ScreenFitting.h"
#include "devtools/scenes/GalleryScene.h"
#include "devtools/scenes/PlaygroundScene.h"
#include "engagement/RateTemplates.h"
#include "framework/PGameMaster.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GamePopupTemplates.h"
#include "home/HomeScene.h"
#include "platform/engine/SceneManager.h"
#include "scene/IngameScene.h"
#include "tutorial/IngameTutorial.h"

namespace CakeDay {

void RegisterGameScenes() {
    Game::RegisterBootScenes();
    Game::RegisterHomeScene();
    Game::RegisterIngameScene(Game::BuildIngameInterface);
    Game::RegisterGamePopupTemplates();
    Game::RegisterAppPopupTemplates();
    Game::RegisterRateTemplates();
    // Development: every drawable kind on one screen.
    Platform::SceneManager::Register(90, "Gallery", BuildGalleryScene);
    // Development: controls, a list and movable items to try input on.
    Platform::SceneManager::Register(91, "Playground", BuildPlaygroundScene);
}

int DefaultStartScene() {
    // A launch opens the first scene of the boot.
    return Platform::SceneManager::IndexOf("Idle");
}

void InstallStartupHooks() {
    PFramework::PGameMaster::InstallStartupHook();
    Game::ScreenFitting::Install();
    PFramework::SceneTransitionHelper::InstallStartupHook();
    Game::ServiceManagers::InstallStartupHook();
    Game::AdsManagers::InstallStartupHook();
}

}  // namespace CakeDay
