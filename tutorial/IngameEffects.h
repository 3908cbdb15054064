// The decoration screen's state-driven effects, as scene data over the tools: every tool panel
// slides up from below the screen when its state comes (and back down, out of sight, on any
// other), and the finished cake's share button pops in once the picture has been taken.
#pragma once

namespace Platform {
class Node;
}

namespace Game {

inline constexpr const char* kEffectsRootName = "ScreenEffects";
inline constexpr float kPanelSlideMargin = 40;    // below the screen's edge when out
inline constexpr float kShareButtonDelay = 1.5f;  // after Finish: the capture's flash is over

// Builds the effects under `canvasRoot`; the tools must be built there already.
void BuildIngameScreenEffects(Platform::Node* canvasRoot);

}  // namespace Game
