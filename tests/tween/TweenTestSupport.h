// Shared fixture for the tween tests: a clean tween engine per test and a simulated frame loop
// that advances tweens by fixed steps, recording the frame and time of interest.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform::TweenTests {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { DOTween::Clear(); }
    void TearDown() override { DOTween::Clear(); }

    // One frame: the time scale multiplies the scaled time only, as the engine does.
    void Step(float dt, EUpdateType type = EUpdateType::Normal) {
        ++frame;
        time += dt;
        DOTween::Update(type, dt * timeScale, dt);
    }
    void Steps(int n, float dt, EUpdateType type = EUpdateType::Normal) {
        for (int i = 0; i < n; ++i) Step(dt, type);
    }
    // A linear tween of `v` to `to` over `duration` seconds.
    Tweener* Linear(float& v, float to, float duration) {
        return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration)
            ->SetEase(EEase::Linear);
    }

    int frame = 0;
    double time = 0;
    float timeScale = 1;
};

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace Platform::TweenTests
