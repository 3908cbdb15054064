// The decoration scene ("Ingame", build index 4): camera, background, cake, controller, touch
// routing, delete zone, interface canvas, the scene pool and the templates of placed items.
#pragma once

#include <functional>

#include "scene/IngameLayers.h"

namespace Platform {
class Node;
}

namespace Game {

inline constexpr int kIngameSceneIndex = 4;
inline constexpr const char* kIngameSceneName = "Ingame";
// The scene pool's name and the templates it holds.
inline constexpr const char* kIngamePoolName = "Ingame";
inline constexpr const char* kToppingItemTemplate = "ToppingItem";
inline constexpr const char* kCandleItemTemplate = "CandleItem";
inline constexpr const char* kTextItemTemplate = "IGTextItem";
inline constexpr const char* kSparkleTemplate = "PlacementSparkle";
// The picture behind everything (a sprite; the background panel changes it).
inline constexpr const char* kIngameBackgroundName = "Background";
// The interface group holding the decoration controls (the Done button; the tools add theirs).
inline constexpr const char* kDecorationControlsName = "DecorationControls";

// Builds the tool bar and panels under the interface canvas's root node. The tools sit above
// the scene in the build (they place the scene's items), so their builder is handed in.
using IngameToolsBuilder = std::function<void(Platform::Node* canvasRoot)>;

// Registers the scene's builder at its build index; `buildTools` (may be empty) is called once
// per load with the interface canvas's root, after Done and home exist.
void RegisterIngameScene(IngameToolsBuilder buildTools = {});
// Registers the item templates and the cake templates the catalogue names (also done by the
// scene's builder, so a catalogue change between loads is picked up).
void RegisterIngameTemplates();

}  // namespace Game
