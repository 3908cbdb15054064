// What the local stand-ins show in the window in place of a phone's system screens (the consent
// form, the store's review sheet, a notification banner, the folder photo picker): a screen canvas
// above what the game draws, built from rectangles, text and buttons in 1080x1920 layout units.
// The sheets here are plain coloured ones kept across scene loads; the photo picker builds its own
// look from the same parts. The text font is the game's, given once by cmd (and the tests).
#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/engine/ui/UiRects.h"

namespace Platform {

class SceneObject;
class Node;
class Text;
class Button;

class LocalOverlay {
public:
    static constexpr int kSortingOrder = 5000;
    // The interface layer (UiRects builds the overlays' rectangles on it).
    static constexpr int kLayer = UiRects::kLayer;

    // The font every overlay's text uses (an asset path); without one text is not drawn.
    static void SetFont(std::string assetPath);
    // The font given by SetFont ("" before); the test ads' screen uses it too.
    static const std::string& FontPath();

    // A full-screen canvas named `name`; with `blocking` a dim layer under it takes every touch.
    static SceneObject& Canvas(const std::string& name, bool blocking);
    // The bare canvas under every overlay: scaled from 1080x1920 units, drawn at `sortingOrder`,
    // kept across scene loads or gone with the scene it opened over.
    static SceneObject& ScreenCanvas(const std::string& name, int sortingOrder,
                                     bool keepAcrossScenes);
    // Centred single-colour text on `object`, in `font` (the overlays' own by default; none, no
    // text drawn); it takes no touches.
    static Text& Write(SceneObject& object, const std::string& text, float fontSize, Color color,
                       const std::string& font = FontPath());
    // A rectangle centred at `at` from its parent's centre (or anchored at `anchor`).
    static SceneObject& Box(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                            Color fill, Vector2 anchor = {0.5f, 0.5f});
    // A white sheet with a thin grey edge, so it reads over white screens too; returns the sheet.
    static Node& Card(Node& parent, const std::string& name, Vector2 at, Vector2 size,
                      Vector2 anchor = {0.5f, 0.5f});
    static Text& Label(Node& parent, const std::string& name, const std::string& text,
                       float fontSize, Color color, Vector2 at, Vector2 size);
    static Button& TextButton(Node& parent, const std::string& name, const std::string& text,
                              Color fill, Color textColor, Vector2 at, Vector2 size,
                              std::function<void()> onClick);

    static constexpr Color kDim{0.1f, 0.08f, 0.14f, 0.55f};
    static constexpr Color kSheet{1, 1, 1, 1};
    static constexpr Color kInk{0.13f, 0.13f, 0.16f, 1};
    static constexpr Color kSoftInk{0.35f, 0.35f, 0.40f, 1};
    static constexpr Color kAccent{0.10f, 0.45f, 0.85f, 1};
    static constexpr Color kQuiet{0.90f, 0.92f, 0.96f, 1};
    static constexpr Color kEdge{0.55f, 0.55f, 0.62f, 1};
    static constexpr float kEdgeWidth = 4;
};

}  // namespace Platform
