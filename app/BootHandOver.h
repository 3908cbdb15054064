// The end of every boot: the cover closes over the loading screen; once the screen is covered,
// the Idle and Loading scenes are unloaded, the status line is handed to the birth-year screen
// (which then starts its timers) or removed, and the cover opens again. The cover stays covered
// to the end of that frame, so the home screen's wait for a covered screen sees it and the home
// screen reveals itself; the loading screen stays visible until the cover has closed.
#pragma once

namespace Game {

class BootHandOver {
public:
    // `ageShown`: the birth-year screen was loaded and takes over the status line. Without a
    // cover the hand-over happens at once.
    static void Run(bool ageShown);
    // The covered step alone (what Run does once the screen is covered).
    static void Covered(bool ageShown);
};

}  // namespace Game
