// Drives the headless game the way a player would: taps, presses, drags, pinches and twists go
// through the same input feed as the SDL backend, and the game is stepped frame by frame.
// Positions are screen pixels, bottom-left origin.
#pragma once

#include <cmath>

#include "platform/engine/input/InputSystem.h"
#include "tests/support/TestGame.h"

namespace Testing {

class InputDriver {
public:
    explicit InputDriver(TestGame& game) : _game(game) {}

    // Press and release on the same spot, one frame each.
    void Tap(Platform::Vector2 at) {
        Press(at);
        Release(at);
    }
    // Presses and steps one frame.
    void Press(Platform::Vector2 at) {
        _at = at;
        Platform::InputSystem::PointerDown(at);
        _game.Step();
    }
    void MoveTo(Platform::Vector2 to) {
        _at = to;
        Platform::InputSystem::PointerMove(to);
        _game.Step();
    }
    void Release() { Release(_at); }
    void Release(Platform::Vector2 at) {
        _at = at;
        Platform::InputSystem::PointerUp(at);
        _game.Step();
    }
    // Presses at `from`, moves to `to` in even steps over `frames` frames, and releases there
    // unless told to hold.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release = true) {
        Press(from);
        for (int i = 1; i <= frames; ++i)
            MoveTo(Platform::Vector2::Lerp(from, to, static_cast<float>(i) / frames));
        if (release) Release(to);
    }

    // Two fingers on a horizontal line through `centre`, spreading from one distance apart to
    // another over `frames` frames, then lifted.
    void Pinch(Platform::Vector2 centre, float fromDistance, float toDistance, int frames) {
        TwoFingers(centre, fromDistance * 0.5f, toDistance * 0.5f, 0, 0, frames);
    }
    // Two fingers `radius` from `centre`, turning by `degrees` (counter-clockwise) over
    // `frames` frames, then lifted.
    void Twist(Platform::Vector2 centre, float radius, float degrees, int frames) {
        TwoFingers(centre, radius, radius, 0, degrees, frames);
    }
    // The general two-finger move: half-distances and angles at the start and end.
    void TwoFingers(Platform::Vector2 centre, float fromHalf, float toHalf, float fromDegrees,
                    float toDegrees, int frames) {
        auto at = [&](float half, float degrees, float sign) {
            float r = degrees * Platform::kDeg2Rad;
            return centre + Platform::Vector2{std::cos(r), std::sin(r)} * (half * sign);
        };
        Platform::InputSystem::TouchBegin(kFingerA, at(fromHalf, fromDegrees, -1));
        Platform::InputSystem::TouchBegin(kFingerB, at(fromHalf, fromDegrees, 1));
        _game.Step();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            float half = fromHalf + (toHalf - fromHalf) * t;
            float degrees = fromDegrees + (toDegrees - fromDegrees) * t;
            Platform::InputSystem::TouchMove(kFingerA, at(half, degrees, -1));
            Platform::InputSystem::TouchMove(kFingerB, at(half, degrees, 1));
            _game.Step();
        }
        Platform::InputSystem::TouchEnd(kFingerA, at(toHalf, toDegrees, -1));
        Platform::InputSystem::TouchEnd(kFingerB, at(toHalf, toDegrees, 1));
        _game.Step();
    }

    static constexpr int64_t kFingerA = 101;
    static constexpr int64_t kFingerB = 102;

private:
    TestGame& _game;
    Platform::Vector2 _at;
};

}  // namespace Testing
