// Registers every scene of the game with the scene manager, by build index, and names the
// scene a plain launch starts in.
#pragma once

namespace CakeDay {

void RegisterGameScenes();
// The scene a plain launch starts in.
int DefaultStartScene();

}  // namespace CakeDay
