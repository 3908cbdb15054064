// The test ads' canvas and views.
#include "platform/local/LocalAdScreen.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"
#include "platform/local/LocalOverlay.h"

namespace Platform {

namespace {

// Builds the test ads as plain scene objects under one canvas that is made when the first ad needs
// it. The full-screen ad and its two callbacks sit in a single shared record, which showing,
// clicking, closing and resetting all work on. Boxes and strips are not tracked here: the caller
// gets the view and hands it back to Remove. Pixel sizes are worked out once, when an ad is shown,
// and without a running engine nothing is drawn.
constexpr const char* kRounded = "art/ui/button.png";
constexpr Color kInk{0.16f, 0.12f, 0.22f, 1};
constexpr Color kBadge{1.0f, 0.8f, 0.2f, 1};

// A non-empty `view` is the one sign that an ad is on screen; the callbacks count only together
// with it.
struct FullScreen {
    Ref<SceneObject> view;
    std::function<void()> closed;
    std::function<void()> clicked;
};

FullScreen& Current() {
    static FullScreen current;
    return current;
}

Ref<SceneObject>& CanvasObject() {
    static Ref<SceneObject> canvas;
    return canvas;
}

// The canvas of the running engine, made on first use (a new engine gets a new one).
SceneObject* Root() {
    // Every caller has to handle null, which means that no engine is running.
    if (!Engine::TryCurrent()) return nullptr;
    Ref<SceneObject>& canvas = CanvasObject();
    if (!canvas) {
        SceneObject& object = SceneObject::CreateUI(LocalAdScreen::kCanvasName);
        object.SetLayer(UiRects::kLayer);
        // Without this a scene load would take the canvas away, and the ads on it.
        Engine::Current().GetWorld().DontDestroyOnLoad(object);
        // No scaler: the views are laid out in screen pixels, as a phone's ad views are.
        object.AddComponent<Canvas>().SetSortingOrder(LocalAdScreen::kSortingOrder);
        canvas = &object;
    }
    return canvas.Get();
}

// The test ads' views are on the interface layer, as the game's own controls are: a scene that
// tells presses on its interface from presses on its world (the decoration scene's items) then
// leaves what lies under an ad alone, as under a phone's ad views.
SceneObject& AdRect(const std::string& name, Node* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector2 at, Vector2 size) {
    return UiRects::Make(name, parent, anchorMin, anchorMax, pivot, at, size, UiRects::kLayer);
}

SceneObject& Centered(const std::string& name, Node* parent, Vector2 at, Vector2 size) {
    return UiRects::Centered(name, parent, {0.5f, 0.5f}, at, size, UiRects::kLayer);
}

// `raycast` decides whether the image takes touches. The badge and the art pass false, so they do
// not stand in the way of what lies under them.
Image& Fill(SceneObject& object, Color color, bool rounded, bool raycast) {
    return UiRects::AddImage(object, rounded ? kRounded : "", color, rounded, raycast);
}

Text& Label(SceneObject& object, const std::string& text, float size, Color color) {
    // Text never goes below 8 pixels: in a box 50 pixels high the badge's unit is 5, and its text
    // would otherwise be 4.
    return LocalOverlay::Write(object, text, std::max(8.0f, size), color);
}

// The small "Ad" mark every test ad carries in its corner.
void Badge(Node& parent, float unit) {
    // Y runs upwards, so the negative offset moves the badge down from the top-left corner. With a
    // unit of 54 it sits 21.6 pixels in from both edges.
    SceneObject& badge = AdRect("AdBadge", &parent, {0, 1}, {0, 1}, {0, 1},
                                {unit * 0.4f, -unit * 0.4f}, {unit * 2.2f, unit * 1.2f});
    Fill(badge, kBadge, true, false);
    Label(badge, "Ad", unit * 0.8f, kInk);
}

// Where a box of `size` sits for a mediation position: anchor and pivot at the same corner or
// edge middle.
Vector2 AnchorOf(EAdViewPosition position) {
    switch (position) {
        case EAdViewPosition::TopLeft:
            return {0, 1};
        case EAdViewPosition::TopCenter:
            return {0.5f, 1};
        case EAdViewPosition::TopRight:
            return {1, 1};
        case EAdViewPosition::Centered:
            return {0.5f, 0.5f};
        case EAdViewPosition::CenterLeft:
            return {0, 0.5f};
        case EAdViewPosition::CenterRight:
            return {1, 0.5f};
        case EAdViewPosition::BottomLeft:
            return {0, 0};
        case EAdViewPosition::BottomCenter:
            return {0.5f, 0};
        case EAdViewPosition::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum; it lands
    // at bottom centre.
    return {0.5f, 0};
}

}  // namespace

float LocalAdScreen::Density() {
    // 480 dots per inch give 3. The floor of 0.5 keeps sizes above zero when the screen reports a
    // very low or zero figure.
    return std::max(0.5f, Screen::Dpi() / 160.0f);
}

void LocalAdScreen::ShowFullScreen(const std::string& title, const std::string& detail,
                                   std::function<void()> closed, std::function<void()> clicked) {
    FullScreen& current = Current();
    // The old ad goes before the engine check, so without an engine the record ends up empty and
    // the new callbacks are dropped uncalled.
    Remove(current.view);
    current = {};
    SceneObject* root = Root();
    if (!root) return;
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // A twentieth of the shorter side, so text keeps its proportions in both orientations: 54
    // pixels on a 1080×1920 screen.
    float unit = std::min(w, h) / 20.0f;
    // The anchors span the whole canvas and the size is added to that span, so zero means exactly
    // full screen.
    SceneObject& overlay =
        AdRect("TestAdFullScreen", &root->GetNode(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The backdrop takes every touch, so nothing of the game below answers while it is up.
    Fill(overlay, {0.08f, 0.06f, 0.14f, 0.96f}, false, true);
    SceneObject& card = Centered("Card", &overlay.GetNode(), {0, 0}, {w * 0.82f, h * 0.62f});
    Fill(card, {0.98f, 0.96f, 1, 1}, true, true);
    Badge(card.GetNode(), unit);
    Label(Centered("Title", &card.GetNode(), {0, h * 0.17f}, {w * 0.74f, unit * 2.4f}), title,
          unit * 1.25f, kInk);
    Label(Centered("Detail", &card.GetNode(), {0, h * 0.07f}, {w * 0.74f, unit * 1.6f}), detail,
          unit * 0.9f, {0.4f, 0.36f, 0.5f, 1});
    SceneObject& art = Centered("Art", &card.GetNode(), {0, -h * 0.06f}, {w * 0.5f, h * 0.14f});
    Fill(art, {0.62f, 0.84f, 1, 1}, true, false);
    Label(art, "Test ad", unit * 1.3f, {1, 1, 1, 1});
    // Offsets count from the card's centre. At a height of 1920 and a unit of 54 the button's
    // lower edge is 492.6 pixels down, inside the card's half height of 595.2.
    SceneObject& cta =
        Centered("CallToAction", &card.GetNode(), {0, -h * 0.22f}, {w * 0.5f, unit * 2.6f});
    Fill(cta, {1.0f, 0.47f, 0.64f, 1}, true, true);
    Label(cta, "Learn more", unit * 1.1f, {1, 1, 1, 1});
    // Captures nothing and looks up the shared record when pressed, so a press and a direct call
    // take the same path.
    cta.AddComponent<Button>().onClick.Connect([] { ClickFullScreen(); });
    // The close button, top right, at least 48 density-independent units across.
    float side = std::max(unit * 2.6f, 48 * Density());
    SceneObject& close = AdRect(kCloseButtonName, &overlay.GetNode(), {1, 1}, {1, 1}, {1, 1},
                                {-unit * 0.6f, -unit * 0.6f}, {side, side});
    Fill(close, {1, 1, 1, 0.92f}, true, true);
    Label(close, "X", side * 0.55f, kInk);
    close.AddComponent<Button>().onClick.Connect([] { CloseFullScreen(); });
    current.view = &overlay;
    current.closed = std::move(closed);
    current.clicked = std::move(clicked);
}

bool LocalAdScreen::FullScreenShowing() {
    return static_cast<bool>(Current().view);
}

bool LocalAdScreen::CloseFullScreen() {
    FullScreen& current = Current();
    if (!current.view) return false;
    Remove(current.view);
    // The callback is moved out and the record emptied before it runs, so it may show the next ad
    // at once. Clearing afterwards would wipe that new ad.
    auto closed = std::move(current.closed);
    current = {};
    if (closed) closed();
    return true;
}

// The ad stays up after a click, and the answer is true even when no click callback was given.
bool LocalAdScreen::ClickFullScreen() {
    FullScreen& current = Current();
    if (!current.view) return false;
    if (current.clicked) current.clicked();
    return true;
}

Ref<SceneObject> LocalAdScreen::ShowBox(const std::string& name, const std::string& title,
                                        const std::string& detail, Placement placement,
                                        Vector2 size, Color background) {
    SceneObject* root = Root();
    if (!root) return {};
    Vector2 anchor = placement.custom ? Vector2{0, 1} : AnchorOf(placement.position);
    // The caller measures y downwards and the canvas upwards, hence the sign: a top left of (20,
    // 100) becomes (20, -100).
    Vector2 at =
        placement.custom ? Vector2{placement.topLeft.x, -placement.topLeft.y} : Vector2{0, 0};
    SceneObject& box = AdRect(name, &root->GetNode(), anchor, anchor, anchor, at, size);
    Fill(box, background, false, true);
    // Everything inside scales with the height: 250 pixels give a unit of 25, a title of 40 and a
    // detail line of 25.
    float unit = size.y / 10.0f;
    Badge(box.GetNode(), unit);
    Label(Centered("Title", &box.GetNode(), {0, unit * 1.2f}, {size.x * 0.9f, unit * 2.4f}), title,
          unit * 1.6f, {1, 1, 1, 1});
    Label(Centered("Detail", &box.GetNode(), {0, -unit * 1.6f}, {size.x * 0.9f, unit * 1.6f}),
          detail, unit * 1.0f, {1, 1, 1, 0.85f});
    return &box;
}

Ref<SceneObject> LocalAdScreen::ShowStrip(const std::string& name, const std::string& title,
                                          EAdViewPosition position, float height,
                                          Color background) {
    SceneObject* root = Root();
    if (!root) return {};
    // Only the three top positions go to the top edge; the rest, the centred ones included, go to
    // the bottom.
    bool top = position == EAdViewPosition::TopLeft || position == EAdViewPosition::TopCenter ||
               position == EAdViewPosition::TopRight;
    float edge = top ? 1.0f : 0.0f;
    SceneObject& strip =
        AdRect(name, &root->GetNode(), {0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, height});
    Fill(strip, background, false, true);
    // The density caps stop tall strips from growing huge marks and text. At density 3 a 150-pixel
    // strip has a unit of 37.5 and a title of 54; at 300 pixels the caps hold them to 42 and 60.
    Badge(strip.GetNode(), std::min(height / 4.0f, 14 * Density()));
    Label(Centered("Title", &strip.GetNode(), {0, 0},
                   {static_cast<float>(Screen::Width()) * 0.8f, height * 0.8f}),
          title, std::min(height * 0.36f, 20 * Density()), {1, 1, 1, 1});
    return &strip;
}

// The reference is emptied even when its object is already gone, so a second call finds nothing to
// do.
void LocalAdScreen::Remove(Ref<SceneObject>& view) {
    if (SceneObject* object = view.Get()) SceneObject::Destroy(object);
    view.Reset();
}

// Takes the ad down without running its close callback; the canvas, boxes and strips stay.
void LocalAdScreen::Reset() {
    FullScreen& current = Current();
    Remove(current.view);
    current = {};
}

}  // namespace Platform
