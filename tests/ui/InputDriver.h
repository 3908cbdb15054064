// Drives the headless game the way a player would. The input itself lives in the TestGame
// harness (Tap, Press, Drag, Pinch, Twist); this driver keeps the fixtures that hold one short.
#pragma once

#include "platform/engine/input/InputSystem.h"
#include "tests/support/TestGame.h"

namespace Testing {

class InputDriver {
public:
    explicit InputDriver(TestGame& game) : _game(game) {}

    void Tap(Platform::Vector2 at) { _game.Tap(at); }
    void Press(Platform::Vector2 at) { _game.Press(at); }
    void MoveTo(Platform::Vector2 to) { _game.MoveTo(to); }
    void Release() { _game.Release(); }
    void Release(Platform::Vector2 at) { _game.Release(at); }
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release = true) {
        _game.Drag(from, to, frames, release);
    }
    void Pinch(Platform::Vector2 centre, float fromDistance, float toDistance, int frames) {
        _game.Pinch(centre, fromDistance, toDistance, frames);
    }
    void Twist(Platform::Vector2 centre, float radius, float degrees, int frames) {
        _game.Twist(centre, radius, degrees, frames);
    }
    void TwoFingers(Platform::Vector2 centre, float fromHalf, float toHalf, float fromDegrees,
                    float toDegrees, int frames) {
        _game.TwoFingers(centre, fromHalf, toHalf, fromDegrees, toDegrees, frames);
    }

    static constexpr long long kFingerA = TestGame::kFingerA;
    static constexpr long long kFingerB = TestGame::kFingerB;

private:
    TestGame& _game;
};

}  // namespace Testing
