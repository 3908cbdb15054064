// The decoration scene's first-run hints, built over the tools: the hands, the controls that
// show and complete them, and the groups of tabs each step brings up. The hands sit on a layer
// of their own above the tools, each kept on its control by a HintAnchor.
#pragma once

#include "platform/Math.h"

namespace Platform {
class Node;
}

namespace Game {

// Object names the hints are found by (tests, screenshots).
inline constexpr const char* kTutorialRootName = "Tutorial";
inline constexpr const char* kHandName = "Hand";
inline constexpr float kHandSize = 190;  // layout units, the hand picture's square
// The hand's finger tip in its picture (fractions from the bottom left): the hand's pivot, so
// the tip is what is placed on a control and the hand turns about it.
inline constexpr Platform::Vector2 kHandTip{0.263f, 0.757f};

// Builds the hints under `canvasRoot`; the tools must be built there already.
void BuildIngameTutorial(Platform::Node* canvasRoot);
// The decoration scene's interface builder: the tools, their screen effects, then the hints.
void BuildIngameInterface(Platform::Node* canvasRoot);

}  // namespace Game
