// The celebration of a cake with 200 placed toppings on the real decoration scene, drawn every
// frame on the offscreen renderer at 1080x1920 and paced at 60 Hz as a phone would: Done, the
// lighter over both age flames, both blown out, the flash and the capture, until the picture's
// path is announced. Each frame is timed by parts (Bench::TimedFrame). The goal is the longest
// main-thread frame of the sequence (updates, draw list, queueing, flush, present; median over
// finishes, since the machine is shared); the wait for the GPU's finish is printed beside it,
// with the median plain frame before Done, because here the GPU is Mesa's software rasteriser
// sharing the CPU with everything else, which a phone's GPU is not. Also the main thread's cost
// of the capture, the time from the capture request to the announced path, and the breath
// detector's cost per 10 ms block of microphone samples.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "bench/BenchToppings.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/Capture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlCapture.h"
#include "scene/AgeManager.h"
#include "scene/BreathDetector.h"
#include "scene/GLight.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "scene/LightUpManager.h"
#include "scene/ToppingItem.h"
#include "tools/IngameToolsUI.h"

CAKEDAY_BENCH_COUNT_ALLOCATIONS

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;
using Game::EIngameState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kToppings = 200;
constexpr int kRuns = 7;

struct FinishRun {
    double longestFrameMs = 0;       // whole frame, GPU finish included
    double longestMainThreadMs = 0;  // without the GPU finish
    double captureMainThreadMs = 0;
    double requestToPathMs = 0;
    int frames = 0;
    bool written = false;
};

Game::GameManager& Manager() {
    return *Game::GameManager::Instance();
}

// 200 toppings in a grid of 20 x 10 over the cake.
void Place(Game::GameManager& gm, int i) {
    Bench::PlaceSpreadTopping(gm, i, 20, 10);
}

void Announce(EIngameState state) {
    Bench::ChangeState(Manager(), state);
}

// A fresh decoration scene with the toppings placed and settled.
void OpenCake(Bench::DrawingWorld& w) {
    w.engine->Scenes().LoadSceneNow(Game::kIngameSceneIndex, LoadSceneMode::Single);
    for (int i = 0; i < 5; ++i) w.engine->Tick(kFrame);
    Announce(EIngameState::Topping);
    for (int i = 0; i < kToppings; ++i) Place(Manager(), i);
    // Settled: pictures loaded, pops done, and no drawing left queued on the GPU.
    for (int i = 0; i < 30; ++i) Bench::TimedFrame(w, kFrame);
}

// Plays the finish from Done to the announced picture, each frame timed and paced at 60 Hz.
FinishRun PlayFinish(Bench::DrawingWorld& w) {
    FinishRun run;
    Clock::time_point requested{}, announced{};
    bool pending = false;
    int connection = Capture::ExportSuccess().Connect([&](int, const std::string&) {
        announced = Clock::now();
        run.written = true;
    });
    Game::AgeManager& age = *Manager().AgeManager();
    Game::LightUpManager& lighter = *Manager().LightUpManager();
    Announce(EIngameState::LightUp);  // Done
    auto next = Clock::now();
    for (int frame = 0; frame < 60 * 8 && !run.written; ++frame) {
        // The finger: the lighter on the left flame, then the right; then the two taps.
        if (frame == 30) lighter.GetNode().SetPosition(age.leftFlame->GetNode().Position());
        if (frame == 40) lighter.GetNode().SetPosition(age.rightFlame->GetNode().Position());
        if (Manager().CurrentGameState() == EIngameState::LightOff) {
            if (age.leftFlame->Lighing())
                age.OnClickLeftFlameButton();
            else if (age.rightFlame->Lighing())
                age.OnClickRightFlameButton();
        }
        auto frameStart = Clock::now();
        Bench::FrameParts parts = Bench::TimedFrame(w, kFrame);
        if (!pending && (Capture::Pending() > 0 || run.written)) {
            // Asked for during this frame's updates (counted from the frame's start, so the
            // figure errs long by at most the updates); its draw list was built in this frame.
            pending = true;
            requested = frameStart;
            run.captureMainThreadMs = Bench::Captures().LastMainThreadMs();
        }
        run.longestFrameMs = std::max(run.longestFrameMs, parts.Whole());
        run.longestMainThreadMs = std::max(run.longestMainThreadMs, parts.MainThread());
        ++run.frames;
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    Capture::ExportSuccess().Disconnect(connection);
    if (run.written && pending)
        run.requestToPathMs =
            std::chrono::duration<double, std::milli>(announced - requested).count();
    return run;
}

// Breath-like noise (level 0.2 of full scale) from a fixed seed.
std::vector<float> Noise(size_t count, uint32_t seed) {
    std::vector<float> out(count);
    for (float& s : out) {
        seed = seed * 1664525u + 1013904223u;
        s = 0.2f * static_cast<float>(static_cast<int32_t>(seed)) / 2147483648.0f;
    }
    return out;
}

// The detector's cost on a breath, 10 ms blocks at 16 kHz.
void BM_BreathDetectorBlock(benchmark::State& state) {
    std::vector<float> block = Noise(160, 1);
    Game::BreathDetector detector(16000);
    for (auto _ : state) benchmark::DoNotOptimize(detector.Feed(block.data(), 160));
}
BENCHMARK(BM_BreathDetectorBlock)->Unit(benchmark::kMicrosecond);

double DetectorMsPerBlock() {
    std::vector<float> second = Noise(16000, 7);
    Game::BreathDetector detector(16000);
    std::vector<double> perBlock;
    for (int round = 0; round < 9; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < 10; ++i) detector.Feed(second.data(), 16000);  // 1,000 blocks
        perBlock.push_back(Bench::MsSince(start) / 1000.0);
    }
    return Bench::Median(perBlock);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Bench::DrawingWorld w;
    Bench::OpenDecorationScene(w, "cakeday-bench-celebration");

    std::vector<double> longest, mainLongest, capture, toPath, plain;
    double worst = 0;
    int written = 0;
    for (int r = 0; r < kRuns; ++r) {
        OpenCake(w);
        plain.push_back(Bench::MedianFrame(w, kFrame, 20).Whole());
        FinishRun run = PlayFinish(w);
        if (!run.written) continue;
        ++written;
        longest.push_back(run.longestFrameMs);
        mainLongest.push_back(run.longestMainThreadMs);
        capture.push_back(run.captureMainThreadMs);
        toPath.push_back(run.requestToPathMs);
        worst = std::max(worst, run.longestFrameMs);
    }
    if (written == 0) {
        std::fprintf(stderr, "no finish wrote its picture\n");
        return 1;
    }
    std::printf("peer: finishes played = %d, pictures written = %d, placed toppings = %zu\n", kRuns,
                written, Manager().ListToppingOnScene().size());
    std::printf("peer: renderer = %s\n", w.display->DriverName().c_str());
    std::printf(
        "peer: longest whole frame with the software GPU's finish = %.3g ms (median over "
        "finishes; worst %.3g ms); a plain frame before Done, whole = %.3g ms (median)\n",
        Bench::Median(longest), worst, Bench::Median(plain));
    std::printf(
        "peer: capture worker, last picture: drawing = %.3g ms, encoding and writing = "
        "%.3g ms\n",
        Bench::Captures().LastRasterMs(), Bench::Captures().LastEncodeMs());
    Bench::PrintGoal(
        "longest main-thread frame from Done to the written picture, 200 placed toppings "
        "(median over finishes)",
        Bench::Median(mainLongest), "ms", "<=", 33);
    Bench::PrintGoal("main-thread cost of the capture", Bench::Median(capture), "ms", "<=", 8);
    std::printf(
        "report: time from the capture request to the announced path = %.3g ms "
        "(median over finishes)\n",
        Bench::Median(toPath));
    Bench::PrintGoal("breath detector per 10 ms block of microphone samples", DetectorMsPerBlock(),
                     "ms", "<=", 0.05);
    w.display.reset();
    w.engine.reset();
    Bench::PrintPeakMemoryGoal();
    return 0;
}
