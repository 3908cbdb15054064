// The process-wide service managers every launch has: one persistent object carrying
// HandleFireBase (analytics and the remote-config fetch) and HandleAppsflyer (attribution), made
// before the first scene of each engine and kept across scene loads, so a plain launch fetches
// the remote values and starts attribution whichever scene it opens with. A scene that brings
// its own managers later keeps these (the singletons destroy the newcomers).
#pragma once

namespace Game {

class ServiceManagers {
public:
    static constexpr const char* ObjectName = "ServiceManagers";

    // Adds Setup to the engine's start-up hooks for this game; cmd calls it once (later calls do
    // nothing).
    static void InstallStartupHook();
    // Makes the object unless the running engine already has both managers.
    static void Setup();
};

}  // namespace Game
