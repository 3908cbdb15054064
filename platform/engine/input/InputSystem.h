// The engine side of input: backends (the SDL pump, test drivers) feed raw events through these
// calls at any time, and once per frame, in the engine's Input phase, the queued events become
// the state that Platform::Input reports. It attaches itself to the running engine on first use
// and starts from a clean state with every new engine.
#pragma once

#include <functional>
#include <string>

#include "platform/Input.h"

namespace Platform {

class Engine;

class InputSystem {
public:
    // Primary pointer (a mouse). Positions are screen pixels, bottom-left origin. The mouse also
    // appears in Input::Touches() as finger Input::kMouseFingerId while its button is held.
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);

    // Fingers. The first finger down while the primary pointer is free also drives it.
    static void TouchBegin(int64_t fingerId, Vector2 position);
    static void TouchMove(int64_t fingerId, Vector2 position);
    static void TouchEnd(int64_t fingerId, Vector2 position, bool canceled = false);

    static void Wheel(float dx, float dy, bool shift);
    static void BackKey();
    static void TextInput(const std::string& utf8);
    static void TextKey(ETextEventKind kind);
    // The input method's text being composed (empty ends the composition).
    static void Compose(const std::string& utf8, int cursor = 0, int length = 0);

    // The platform's text-input switch (SDL_StartTextInput on the desktop).
    static void SetTextInputBackend(std::function<void(bool)> backend);

    // Hooks the per-frame update into the engine's input phase (once per engine) and starts from
    // a clean state. The engine's set-up does this (AttachFrameServices, platform/engine/ui).
    static void Attach(Engine& engine);
    // Applies the queued events as this frame's state (the Input-phase hook calls it).
    static void Update();
    // Forgets every state and queued event (focus loss, tests).
    static void Reset();
};

}  // namespace Platform
