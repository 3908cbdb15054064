// Frame time as game code reads it. Scaled values follow TimeScale; unscaled and real-time values
// do not. In the headless engine every frame is a fixed step, so "real time" is the sum of unscaled
// frame times there too and tests stay deterministic.
#pragma once

namespace Platform {

struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    float frameDeltaTime = 0;
    double time = 0, unscaledTime = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime() { return s.deltaTime; }
    static float UnscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float TimeScale() { return s.timeScale; }
    // Negative scales are treated as 0.
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    // Scaled seconds since start.
    static double TimeSinceStart() { return s.time; }
    static double UnscaledTime() { return s.unscaledTime; }
    static double RealtimeSinceStartup() { return s.unscaledTime; }
    static long long FrameCount() { return s.frameCount; }
    static float FixedDeltaTime() { return s.fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s.fixedDeltaTime = dt > 0 ? dt : s.fixedDeltaTime; }
    // True while FixedUpdate handlers run; DeltaTime then reads the fixed step.
    static bool InFixedStep() { return s.inFixedStep; }

    // Engine side: begin a frame of the given real duration.
    static void BeginFrame(float unscaledDt);
    static void SetFixedStep(bool inFixed);
    static void Reset();

private:
    using State = TimeState;
    static inline State s;
};

}  // namespace Platform
