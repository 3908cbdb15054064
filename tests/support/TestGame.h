// The headless test harness: a fresh engine and temporary data folder per test, with fixed
// 1/60 s frames stepped as fast as the machine allows.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"

namespace Testing {

class TestGame {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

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

    // Reads a file under the data folder ("" when missing).
    std::string ReadDataFile(const std::string& relative) const;

private:
    std::string _dataDir;
    std::unique_ptr<Platform::Engine> _engine;
};

}  // namespace Testing
