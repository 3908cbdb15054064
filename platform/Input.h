// What game code reads of the player's input this frame: the primary pointer (the mouse or the
// first finger) in screen pixels with the origin at the bottom-left, every finger for gestures,
// the wheel, the device's back key and typed text. The engine fills it once per frame, before
// any component updates, so every reader in a frame sees the same values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {

enum class ETouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger. The mouse counts as the finger kMouseFingerId while its button is held.
struct Touch {
    int64_t fingerId = 0;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 deltaPosition;  // movement since the previous frame, pixels
    ETouchPhase phase = ETouchPhase::Began;
};

enum class ETextEventKind { Text = 0, Backspace = 1, Submit = 2 };

// A typed piece of text (UTF-8), or an editing key, in the order the player typed them.
struct TextEvent {
    ETextEventKind kind = ETextEventKind::Text;
    std::string text;
};

// Text an input method is composing and has not committed yet (UTF-8 as the platform sent it),
// with its cursor and the length of the part being converted, in characters. Empty when nothing
// is being composed.
struct TextComposition {
    std::string text;
    int cursor = 0;
    int length = 0;
};

class Input {
public:
    static constexpr int64_t kMouseFingerId = -1;

    // The primary pointer: its position, whether it went down this frame, is held, went up this
    // frame. A press and release that arrive within one frame are reported over two frames, so
    // neither is lost.
    static Vector2 PointerPosition();
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();

    // Every finger touching this frame (including those that ended this frame, in phase Ended).
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    // Wheel movement this frame (notches; y up is away from the player) and whether Shift was
    // held with it.
    static Vector2 WheelDelta();
    static bool WheelShift();

    // The device's back key (Escape on a desktop) was pressed this frame.
    static bool BackKeyPressed();

    // Text typed this frame while text input is active.
    static const std::vector<TextEvent>& TextEvents();
    // What the input method is composing while text input is active; committed text and
    // stopping text input clear it.
    static const TextComposition& Composition();

    // Asks the platform to start or stop delivering typed text (opens or closes the device
    // keyboard on a phone). Harmless when no backend is attached.
    static void SetTextInputActive(bool active);
    static bool TextInputActive();
};

}  // namespace Platform
