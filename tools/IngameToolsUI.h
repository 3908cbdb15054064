// Builds the decoration screen's tools under its interface canvas: the tab bar along the bottom
// (each tab also a state button), the panels above it (toppings, drawing, age, candles, text,
// background), with the components that drive them. The scene builder calls it once per load.
#pragma once

namespace Platform {
class Node;
}

namespace Game {

// Object names the tools are found by (tests, tutorial hints).
inline constexpr const char* kToolsRootName = "Tools";
inline constexpr const char* kTabBarName = "TabBar";
inline constexpr const char* kToppingPanelName = "ToppingPanel";
inline constexpr const char* kToppingListName = "ToppingList";
inline constexpr const char* kDrawPanelName = "DrawPanel";
inline constexpr const char* kAgePanelName = "AgePanel";
inline constexpr const char* kCandlePanelName = "CandlePanel";
inline constexpr const char* kCandleListName = "CandleList";
// The template of one row of the topping list, registered by BuildIngameToolsUI.
inline constexpr const char* kToppingRowTemplate = "ToppingCellView";
inline constexpr int kToppingCellsPerRow = 5;
// The template of one row of the candle list.
inline constexpr const char* kCandleRowTemplate = "CandleCellView";
inline constexpr int kCandleCellsPerRow = 7;

// Builds the tools under `canvasRoot` (the canvas's root node). A Done button named "Done" in
// its decoration controls group becomes the state button of the celebration; the bar and that
// group are shown in the tool states only.
void BuildIngameToolsUI(Platform::Node* canvasRoot);

}  // namespace Game
