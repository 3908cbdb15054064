// The process-wide ad objects every launch has: one persistent object made before the first
// scene, carrying the ad manager (MAX_Manager with its settings), the collapsible banner, the
// app-open cover and the collapsible native manager, kept across scene loads. cmd installs the
// hook; tests that want the real managers call Setup themselves (or install the hook).
#pragma once

namespace Game {

class AdsManagers {
public:
    static constexpr const char* ObjectName = "AdsManager";
    // The app-open cover draws above the game and the scene cover, under the ads themselves.
    static constexpr int kCoverSortingOrder = 4000;

    // Adds Setup to the engine's start-up hooks for this game (later calls do nothing).
    static void InstallStartupHook();
    // Makes the object unless the running engine already has an ad manager.
    static void Setup();
};

}  // namespace Game
