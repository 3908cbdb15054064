// The real decoration scene (cake, tools, delete zone, router) with 1,000 placed toppings on the
// offscreen renderer at 1080x1920. Each frame is timed whole and by parts (see
// Bench::TimedFrame): our own main-thread work (update, draw list, queueing in SDL's batch), the
// flush and present that complete the main thread's frame, and the wait for the software GPU,
// done every frame so frames never queue up. Also the cost of one state change as a tab makes
// it: the ChangeGameState broadcast that reaches every listener (the topping tool switches each
// item's hit box), then the store.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "bench/BenchToppings.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/DrawList.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "scene/PoolManager.h"
#include "scene/ToppingItem.h"
#include "tools/IngameToolsUI.h"

namespace {

using namespace Platform;
using Bench::MeanMs;
using Game::EIngameState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kToppings = 1000;

struct BenchWorld : Bench::DrawingWorld {
    Game::GameManager* gm = nullptr;
};

// Places a topping as the topping panel does, in a grid of 40 x 25 over the cake.
void Place(Game::GameManager& gm, int i) {
    Bench::PlaceSpreadTopping(gm, i, 40, 25);
}

BenchWorld& TheWorld() {
    static BenchWorld w = [] {
        BenchWorld made;
        made.gm = &Bench::OpenDecorationScene(made, "cakeday-bench-scene");
        Bench::ChangeState(*made.gm, EIngameState::Topping);
        for (int i = 0; i < kToppings; ++i) Place(*made.gm, i);
        for (int i = 0; i < 30; ++i) made.engine->Tick(kFrame);  // pictures loaded, pops done
        return made;
    }();
    return w;
}

// A tab tap's state change: broadcast first, then store; alternating between two item states
// so every call does the full work of switching the items' hit boxes.
void ChangeState(BenchWorld& w) {
    static bool toppings = true;
    toppings = !toppings;
    Bench::ChangeState(*w.gm, toppings ? EIngameState::Topping : EIngameState::Candle);
}

// The whole frame: the engine's frame with its drawing and present, then the GPU's finish.
void BM_Frame(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    for (auto _ : state) {
        w.engine->Tick(kFrame);
        w.display->Renderer().Finish();
    }
    state.counters["items"] = static_cast<double>(w.gm->ListToppingOnScene().size());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_ChangeGameState(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    for (auto _ : state) ChangeState(w);
    state.counters["listeners"] =
        static_cast<double>(Messenger::ListenerCount(GameEvent::ChangeGameState));
}
BENCHMARK(BM_ChangeGameState)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    BenchWorld& w = TheWorld();
    Bench::MedianFrame(w, kFrame, 30);  // settle after the benchmarks
    Bench::FrameParts frame = Bench::MedianFrame(w, kFrame, 240);
    double broadcastMs = MeanMs([&] { ChangeState(w); }, 400);
    std::printf("peer: placed toppings = %zu, ChangeGameState listeners = %zu\n",
                w.gm->ListToppingOnScene().size(),
                Messenger::ListenerCount(GameEvent::ChangeGameState));
    std::printf("peer: renderer = %s\n", w.display->DriverName().c_str());
    Bench::PrintFrameParts("frame with 1,000 placed toppings", frame);
    std::printf("peer: whole main-thread frame with flush and present = %.3g ms\n",
                frame.MainThread());
    std::printf("peer: whole frame with the GPU's finish = %.3g ms\n", frame.Whole());
    Bench::PrintGoal(
        "our main-thread work per frame (update + draw list + queueing) at 1,000 "
        "placed toppings",
        frame.Ours(), "ms", "<=", 0.5);
    Bench::PrintGoal("one ChangeGameState broadcast reaching every listener", broadcastMs, "ms",
                     "<", 0.5);
    w.display.reset();
    w.engine.reset();
    Bench::PrintPeakMemoryGoal();
    return 0;
}
