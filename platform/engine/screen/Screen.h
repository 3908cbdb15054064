// The device screen as game code sees it: size in real pixels, dots per inch, the safe area and
// the orientation. The window backend keeps these current; tests set them directly.
#pragma once

#include "platform/Math.h"

namespace Platform {

enum class EScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

struct ScreenState {
    int width = 540, height = 960;
    float dpi = 160;
    Rect safeArea{0, 0, 540, 960};
    EScreenOrientation orientation = EScreenOrientation::Portrait;
    bool keepAwake = false;
};

class Screen {
public:
    static int Width() { return s.width; }
    static int Height() { return s.height; }
    static Vector2 Size() { return {static_cast<float>(s.width), static_cast<float>(s.height)}; }
    static float Dpi() { return s.dpi; }
    // The area free of notches and rounded corners, in pixels from the bottom-left.
    static Rect SafeArea() { return s.safeArea; }
    static EScreenOrientation Orientation() { return s.orientation; }
    // Whether the device may dim and lock while the game runs.
    static bool KeepAwake() { return s.keepAwake; }

    // Sets the size (at least 1×1); the safe area follows when it covered the whole screen.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s.dpi = dpi > 0 ? dpi : s.dpi; }
    static void SetSafeArea(Rect area) { s.safeArea = area; }
    static void SetOrientation(EScreenOrientation o) { s.orientation = o; }
    static void SetKeepAwake(bool keep) { s.keepAwake = keep; }
    // Back to the 540×960 portrait default.
    static void Reset() { s = State{}; }

private:
    using State = ScreenState;
    static inline State s;
};

}  // namespace Platform
