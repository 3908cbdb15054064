// The scenes of the boot: Idle (0), Loading (1) and the birth-year screen Age (2). The loading
// scene carries the loader that shows the birth-year screen on a first launch (root Loading);
// the full loader (Game::Loading) can be put in its place.
#pragma once

namespace Game {

enum class ELoaderKind { Root, Full };

// Registers the three scenes by build index.
void RegisterBootScenes(ELoaderKind loader = ELoaderKind::Root);

// Drawing orders of the boot's canvases: the birth-year screen over the home screen, the loading
// screen over both, its status line above it (the scene cover draws over everything).
inline constexpr int kAgeCanvasOrder = 200;
inline constexpr int kLoadingCanvasOrder = 300;
inline constexpr int kStatusCanvasOrder = 310;

}  // namespace Game
