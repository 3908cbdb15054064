// Builds the Upload state's panel: a card above the tab bar with the button that opens the photo
// picker, and the one ImageUtils of the process (made on the first visit, kept after).
#pragma once

namespace Platform {
class Node;
class SceneObject;
}  // namespace Platform

namespace Game {

inline constexpr const char* kUploadPanelName = "UploadPanel";
inline constexpr const char* kUploadButtonName = "Upload";
// The width an imported photo is scaled to, pixels (5.12 world units on the cake).
inline constexpr int kPhotoWidth = 512;

// The panel, `bottom` units above its parent's bottom edge, inactive until its state shows it.
Platform::SceneObject& BuildUploadPanel(Platform::Node* parent, float bottom);

}  // namespace Game
