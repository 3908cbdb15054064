// The real decoration scene (cake, tools, delete zone, router) with 1,000 placed toppings on the
// offscreen renderer at 1080x1920. Measures the main thread's time per frame: the update and the
// draw submission (building the sorted draw list and handing it to GL), and, beside it, the whole
// frame with the present, which on a machine without a GPU waits for software rasterising; and the
// cost of one state change as a tab makes it: the ChangeGameState broadcast that reaches every
// listener (the topping tool switches each item's hit box), then the store.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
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

// Places a topping through the controller as the topping panel does, spread over the cake.
void Place(Game::GameManager& gm, int i) {
    static const char* kPictures[] = {"art/toppings/g0_01.png", "art/toppings/g1_02.png",
                                      "art/toppings/g2_03.png", "art/toppings/g3_04.png"};
    Game::ItemPlacement how;
    how.templateName = Game::kToppingItemTemplate;
    how.scale = 0.5f;
    auto* item = gm.PlaceItem<Game::ToppingItem>(how, Sprites::Load(kPictures[i % 4]));
    if (!item) return;
    float x = -3.5f + 7.0f * static_cast<float>(i % 40) / 39.0f;
    float y = -2.0f + 5.0f * static_cast<float>(i / 40) / 24.0f;
    item->GetNode().SetPosition(item->GetNode().Position() + Vector3{x, y, 0});
}

BenchWorld& TheWorld() {
    static BenchWorld w = [] {
        BenchWorld made;
        Bench::OpenDrawingWorld(made, "cakeday-bench-scene", ELogLevel::Error);
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
        Game::GameStatic::SetChoiseCakeID(3);
        made.engine->Start(Game::kIngameSceneIndex);
        for (int i = 0; i < 5; ++i) made.engine->Tick(kFrame);
        made.gm = Game::GameManager::Instance();
        if (!made.gm) {
            std::fprintf(stderr, "the scene has no GameManager\n");
            std::exit(1);
        }
        Messenger::Broadcast(GameEvent::ChangeGameState, EIngameState::Topping);
        made.gm->SetCurrentGameState(EIngameState::Topping);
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
    EIngameState next = toppings ? EIngameState::Topping : EIngameState::Candle;
    Messenger::Broadcast(GameEvent::ChangeGameState, next);
    w.gm->SetCurrentGameState(next);
}

void BM_Frame(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    for (auto _ : state) w.engine->Tick(kFrame);
    state.counters["items"] = static_cast<double>(w.gm->ListToppingOnScene().size());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_UpdateOnly(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    w.display->SetRenderEveryFrame(false);
    for (auto _ : state) w.engine->Tick(kFrame);
    w.display->SetRenderEveryFrame(true);
}
BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList(benchmark::State& state) {
    TheWorld();
    DrawList list;
    for (auto _ : state) {
        SceneDrawer::BuildScreen(list, Screen::Size());
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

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
    double fullFrameMs = MeanMs([&] { w.engine->Tick(kFrame); }, 120);
    w.display->SetRenderEveryFrame(false);
    double updateMs = MeanMs([&] { w.engine->Tick(kFrame); }, 240);
    w.display->SetRenderEveryFrame(true);
    DrawList list;
    double buildMs = MeanMs([&] { SceneDrawer::BuildScreen(list, Screen::Size()); }, 240);
    double submitMs = MeanMs([&] { w.display->Renderer().Submit(list); }, 60);
    double broadcastMs = MeanMs([&] { ChangeState(w); }, 400);
    std::printf("peer: placed toppings = %zu, ChangeGameState listeners = %zu\n",
                w.gm->ListToppingOnScene().size(),
                Messenger::ListenerCount(GameEvent::ChangeGameState));
    std::printf("peer: renderer = %s\n", w.display->DriverName().c_str());
    std::printf(
        "peer: update = %.3g ms, draw list = %.3g ms, GL submission = %.3g ms, whole "
        "frame with present = %.3g ms\n",
        updateMs, buildMs, submitMs, fullFrameMs);
    Bench::PrintGoal("frame time (update + draw submission) with 1,000 placed toppings",
                     updateMs + buildMs + submitMs, "ms", "<", 4);
    Bench::PrintGoal("one ChangeGameState broadcast reaching every listener", broadcastMs, "ms",
                     "<", 0.5);
    w.display.reset();
    w.engine.reset();
    return 0;
}
