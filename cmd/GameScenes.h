// Registers every scene of the game with the scene manager, by build index.
#pragma once

namespace CakeDay {

void RegisterGameScenes();

}  // namespace CakeDay
