// Registers every scene of the game with the scene manager, by build index, names the scene a
// plain launch starts in, and adds the process-wide objects every launch has before its first
// scene.
#pragma once

namespace CakeDay {

void RegisterGameScenes();
// The scene a plain launch starts in.
int DefaultStartScene();
// The start-up hooks of every launch, in this order: the lifecycle hub (PGameMaster), screen
// fitting, the scene cover, and the service managers (HandleFireBase, HandleAppsflyer).
void InstallStartupHooks();

}  // namespace CakeDay
