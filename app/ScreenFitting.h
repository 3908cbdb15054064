// Puts the screen-fitting components on the game's scenes as they load: CameraResolution on the
// main world camera and CanvasBehaviour on every scaled interface canvas of the boot, birth-year,
// home and decoration scenes (development scenes are left as they are). One place instead of a
// copy in every scene builder, since the builders of the home and decoration scenes sit below
// this library.
#pragma once

namespace Platform {
struct Scene;
}

namespace Game {

class ScreenFitting {
public:
    // Fits every game scene loaded from now on, in every engine (a start-up hook subscribes to
    // each engine's scene loads) of this game. Calling it again does nothing.
    static void Install();
    // Adds the components to the objects of one loaded scene that lack them.
    static void Fit(const Platform::Scene& scene);
};

}  // namespace Game
