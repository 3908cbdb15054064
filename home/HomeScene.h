// The home screen ("Home", build index 3): the title, the grid of cakes, the settings and
// collection buttons, the popup root, and the templates of the home screen's popups.
#pragma once

namespace Game {

inline constexpr int kHomeSceneIndex = 3;
inline constexpr const char* kHomeSceneName = "Home";
// Drawing orders: the screen, then its popups.
inline constexpr int kHomeCanvasOrder = 10;
inline constexpr int kHomePopupCanvasOrder = 100;
inline constexpr int kHomeTutorialCanvasOrder = 50;  // the first-run hand, above the grid

// Registers the scene and the templates of its popups (collection, share, delete, messages).
void RegisterHomeScene();

}  // namespace Game
