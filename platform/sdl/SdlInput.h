// The SDL side of input: turns SDL mouse, wheel, finger, key and text events into the engine's
// input feed, converting window points (top-left origin) into screen pixels with the origin at
// the bottom-left. Install once after the window exists.
#pragma once

union SDL_Event;

namespace Platform {

class SdlInput {
public:
    // Registers the event handler with the SDL event router and the text-input switch with the
    // input system. Safe to call more than once (later calls do nothing).
    static void Install();
    // Handles one event; Install routes every event here. Exposed for tests.
    static void HandleEvent(const SDL_Event& event);
};

}  // namespace Platform
