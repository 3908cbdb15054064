// The cakeday executable: parses the command line, sets up the data folder and log, registers
// the scenes and runs the game loop, in a window or headless.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "cmd/GameScenes.h"
#include "cmd/Options.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
    g_stopSignal = true;
}

int StartIndex(const CakeDay::Options& o) {
    if (o.scene.empty()) return 0;
    char* end = nullptr;
    long index = std::strtol(o.scene.c_str(), &end, 10);
    if (end && *end == '\0')
        return Platform::SceneManager::NameOf(static_cast<int>(index)).empty()
                   ? -1
                   : static_cast<int>(index);
    return Platform::SceneManager::IndexOf(o.scene);
}

// Steps fixed frames until the simulated time is up, the game asks to quit, or a signal comes.
void RunHeadless(Platform::Engine& engine, double seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    long long frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames && !engine.QuitRequested() && !g_stopSignal; ++i)
        engine.Tick(kFrame);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << CakeDay::Usage();
            return 0;
        }
    std::string error;
    auto options = CakeDay::ParseOptions(args, error);
    if (!options) {
        std::cerr << "cakeday: " << error << "\n" << CakeDay::Usage();
        return 2;
    }
    Platform::ELogLevel level = Platform::ELogLevel::Info;
    Platform::Log::ParseLevel(options->logLevel, level);
    Platform::Log::SetLevel(level);
    if (!options->dataDir.empty()) Platform::Files::SetDataDir(options->dataDir);
    Platform::Log::SetFile(Platform::Files::DataPath("log.txt"));

    CakeDay::RegisterGameScenes();
    int start = StartIndex(*options);
    if (start < 0) {
        std::cerr << "cakeday: no scene is named '" << options->scene << "'\n" << CakeDay::Usage();
        return 2;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    Platform::Engine engine;
    engine.Start(start);
    double seconds = options->seconds.value_or(10.0);
    RunHeadless(engine, seconds);
    engine.Quit();
    Platform::Log::Info("ran " + std::to_string(Platform::Time::FrameCount()) + " frames");
    return 0;
}
