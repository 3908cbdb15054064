// Screen metrics: the size setter keeps a full-screen safe area full-screen.
#include "platform/engine/screen/Screen.h"

namespace Platform {

void Screen::SetSize(int width, int height) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    bool full = s.safeArea == Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    s.width = width;
    s.height = height;
    if (full) s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    s.orientation =
        width > height ? EScreenOrientation::LandscapeLeft : EScreenOrientation::Portrait;
}

}  // namespace Platform
