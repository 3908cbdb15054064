// Builds the Background state's panel: the background list on a card above the tab bar, with
// the row template it is filled from, and puts the background changer on the scene's
// background picture.
#pragma once

namespace Platform {
class Node;
}

namespace Game {

class BackgroundManager;

inline constexpr const char* kBackgroundPanelName = "BackgroundPanel";
inline constexpr const char* kBackgroundListName = "BackgroundList";
// The template of one row of the background list, registered by the builder.
inline constexpr const char* kBackgroundRowTemplate = "BackgroundCellView";
inline constexpr int kBackgroundCellsPerRow = 5;

// The panel, `bottom` units above its parent's bottom edge, `height` tall, inactive until its
// state shows it.
BackgroundManager& BuildBackgroundPanel(Platform::Node* parent, float bottom, float height);

}  // namespace Game
