// Draws the local test networks' ads over the game, the way a phone's ad views sit above the
// app: a full-screen overlay with a close button, full-width banners and the 300×250 MREC box,
// all on one canvas kept across scene loads and laid out in screen pixels. One full-screen ad
// at a time; it takes every touch until it is closed.
#pragma once

#include <functional>
#include <string>

#include "platform/Ads.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"

namespace Platform {

class SceneObject;

class LocalAdScreen {
public:
    // Drawn above everything of the game (its scene cover included), under the system sheets
    // the other stand-ins show (LocalOverlay: the consent form comes first on a phone too).
    static constexpr int kSortingOrder = 4900;
    static constexpr const char* kCanvasName = "LocalTestAds";
    static constexpr const char* kCloseButtonName = "TestAdClose";

    // Shows a full-screen test ad; `closed` runs when the player closes it (its button, or
    // CloseFullScreen). Replaces a full-screen ad still on screen (without its callback).
    static void ShowFullScreen(const std::string& title, const std::string& detail,
                               std::function<void()> closed, std::function<void()> clicked);
    static bool FullScreenShowing();
    // Closes the full-screen ad as its close button does; false when none is on screen.
    static bool CloseFullScreen();
    // Taps the ad itself (its call to action); false when none is on screen.
    static bool ClickFullScreen();

    // A box of `size` pixels placed by the mediation numbering (`position`), or at `topLeft`
    // pixels from the screen's top-left when `custom` is set. Returns the view (none without a
    // running engine); destroy it with Remove.
    struct Placement {
        EAdViewPosition position = EAdViewPosition::BottomCenter;
        bool custom = false;
        Vector2 topLeft;
    };
    static Ref<SceneObject> ShowBox(const std::string& name, const std::string& title,
                                    const std::string& detail, Placement placement, Vector2 size,
                                    Color background);
    // A strip across the whole width at the top or bottom (by `position`), `height` pixels.
    static Ref<SceneObject> ShowStrip(const std::string& name, const std::string& title,
                                      EAdViewPosition position, float height, Color background);
    static void Remove(Ref<SceneObject>& view);

    // Pixels per density-independent unit of the current screen (its dots per inch / 160).
    static float Density();
    // Forgets the full-screen ad's callbacks (a network going away).
    static void Reset();
};

}  // namespace Platform
