// The headless test harness: a fresh engine and temporary data folder per test, with fixed
// 1/60 s frames stepped as fast as the machine allows.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/engine/Engine.h"

namespace Testing {

class TestGame {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Every test starts the platform's random source from this seed, so runs replay.
    static constexpr unsigned long long kRandomSeed = 20261224;

    TestGame();
    ~TestGame();

    Platform::Engine& Engine() { return *_engine; }
    const std::string& DataDir() const { return _dataDir; }

    // Starts the engine in that scene the first time, later loads it (single) at once.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real (unscaled) time have passed.
    void RunFor(double seconds);
    Platform::SceneObject* Find(const std::string& name);

    // Input as a player gives it, through the same feed as the SDL backend; each call steps the
    // frames it says. Positions are screen pixels from the bottom-left.
    // Press and release on one spot, one frame each.
    void Tap(Platform::Vector2 at);
    // Presses and steps one frame; MoveTo moves the held pointer and steps one frame.
    void Press(Platform::Vector2 at);
    void MoveTo(Platform::Vector2 to);
    void Release();
    void Release(Platform::Vector2 at);
    // Presses at `from`, moves to `to` in even steps over `frames` frames, and releases there
    // unless told to hold.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release = true);
    // Two fingers on a horizontal line through `centre`, spreading from one distance apart to
    // another over `frames` frames, then lifted.
    void Pinch(Platform::Vector2 centre, float fromDistance, float toDistance, int frames);
    // Two fingers `radius` from `centre`, turning by `degrees` (counter-clockwise), then lifted.
    void Twist(Platform::Vector2 centre, float radius, float degrees, int frames);
    // The general two-finger move: half-distances and angles at the start and end.
    void TwoFingers(Platform::Vector2 centre, float fromHalf, float toHalf, float fromDegrees,
                    float toDegrees, int frames);
    static constexpr long long kFingerA = 101;
    static constexpr long long kFingerB = 102;

    // Reads a file under the data folder ("" when missing).
    std::string ReadDataFile(const std::string& relative) const;

private:
    std::string _dataDir;
    std::unique_ptr<Platform::Engine> _engine;
    Platform::Vector2 _pointer;
};

}  // namespace Testing
