// Builds the Text state's panel (the two greetings' previews with their buttons, the colour
// buttons, the opener of the free-text popup and the hidden typing field), the two greetings on
// the cake, and the rocking greeting of the finished screen.
#pragma once

namespace Platform {
class Node;
class SceneObject;
}  // namespace Platform

namespace Game {

class Text2Manager;

// The template the free-text popup is made from (registered with the game's popups).
inline constexpr const char* kPopupInputTemplate = "PopupInput";
inline constexpr const char* kTextPanelName = "TextPanel";
inline constexpr const char* kHappyBirthdayName = "HappyBirthdayText";
// The typing field's limit, in characters.
inline constexpr int kGreetingCharacterLimit = 40;

// The panel, standing `bottom` units above its parent's bottom edge.
Text2Manager& BuildTextPanel(Platform::Node* parent, float bottom);
// The finished screen's greeting near the top of the canvas, hidden until Finish.
Platform::SceneObject& BuildHappyBirthdayText(Platform::Node* canvasRoot);

}  // namespace Game
