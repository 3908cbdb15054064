// 5,000 live particles (ten looping emitters of 500) updated and drawn on top of a
// decoration-like scene (a cake and 300 sprites) at 1080×1920 on the offscreen renderer.
// Measures the main thread's CPU time per frame with and without the particles: the game's part
// (update, draw list and submission to SDL) and, beside it, the whole frame, which here also holds
// the software GPU's vertex stage (Mesa's llvmpipe transforms and bins every vertex on the calling
// thread; a phone's GPU does that work itself). Also the particles' own update and mesh cost, and
// the heap allocations per frame once warmed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "platform/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/particles/ParticlePresets.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlRenderer.h"

CAKEDAY_BENCH_COUNT_ALLOCATIONS

namespace {

using namespace Platform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEmitters = 10;
constexpr int kPerEmitter = 500;
constexpr float kLifetime = 2.0f;

std::vector<ParticleSystem*> g_emitters;

void BuildScene() {
    SceneObject& camObject = SceneObject::Create("Main Camera");
    camObject.SetTag(Camera::kMainCameraTag);
    camObject.GetNode().SetLocalPosition({0, 0, -10});
    camObject.AddComponent<Camera>().SetOrthographicSize(10);
    SceneObject::Create("Background").AddComponent<SpriteRenderer>().SetSprite("art/bg/bg_03.png");
    SceneObject& cake = SceneObject::Create("Cake");
    cake.GetNode().SetLocalPosition({0, -1, 0});
    cake.AddComponent<SpriteRenderer>().SetSprite("art/cakes/cake_02.png");
    Random::Seed(5);
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = SceneObject::Create("Item");
        o.GetNode().SetLocalPosition({Random::Range(-4.0f, 4.0f), Random::Range(-3.0f, 2.0f), 0});
        o.GetNode().SetLocalScale({0.5f, 0.5f, 1});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(i % 2 ? "art/toppings/g0_01.png" : "art/toppings/g0_02.png");
        r.SetSortingOrder(10 + i);
    }
    // Looping emitters that keep kPerEmitter particles alive each: rate × lifetime.
    for (int i = 0; i < kEmitters; ++i) {
        SceneObject& o = SceneObject::Create("Emitter");
        o.GetNode().SetLocalPosition({-4.5f + i, 3, 0});
        ParticleSettings s = ParticlePresets::Firework();
        s.looping = true;
        s.playOnAwake = true;
        s.duration = 1;
        s.bursts.clear();
        s.maxParticles = kPerEmitter;
        s.startLifetime = kLifetime;
        s.rateOverTime = kPerEmitter / kLifetime;
        s.gravity = 1;
        g_emitters.push_back(&ParticlePresets::Add(o, s, 0, 5000));
    }
}

Bench::DrawingWorld& TheWorld() {
    static Bench::DrawingWorld w = [] {
        Bench::DrawingWorld made;
        Bench::OpenDrawingWorld(made, "cakeday-bench-particles", ELogLevel::Warning);
        SceneManager::Register(0, "Particles", BuildScene);
        made.engine->Start(0);
        // Past one lifetime, so every emitter holds its full count.
        for (int i = 0; i < 150; ++i) {
            made.engine->Tick(kFrame);
            made.display->Renderer().Finish();
        }
        return made;
    }();
    return w;
}

int LiveParticles() {
    int n = 0;
    for (ParticleSystem* p : g_emitters) n += p->ParticleCount();
    return n;
}

void SetParticlesShown(bool shown) {
    for (ParticleSystem* p : g_emitters) p->SetEnabled(shown);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Mean main-thread CPU per frame over `frames`, the GPU finished after each.
double FrameCpuMs(Bench::DrawingWorld& w, int frames) {
    double total = 0;
    for (int i = 0; i < frames; ++i) {
        double start = ThreadCpuMs();
        w.engine->Tick(kFrame);
        total += ThreadCpuMs() - start;
        w.display->Renderer().Finish();
    }
    return total / frames;
}

// The game's part of a frame: the update (the display's own drawing off), then the draw list and
// its submission to SDL; SDL's flush to the driver, the driver's work and the present follow
// outside the timing.
double GameSideCpuMs(Bench::DrawingWorld& w, int frames) {
    static DrawList list;
    SDL_Renderer* raw = w.display->Renderer().Raw();
    w.display->SetRenderEveryFrame(false);
    double total = 0;
    for (int i = 0; i < frames; ++i) {
        double start = ThreadCpuMs();
        w.engine->Tick(kFrame);
        SceneDrawer::BuildScreen(list, Screen::Size());
        SDL_SetRenderDrawColor(raw, 0, 0, 0, 255);
        SDL_RenderClear(raw);
        w.display->Renderer().Submit(list);
        total += ThreadCpuMs() - start;
        w.display->Renderer().Finish();
        SDL_RenderPresent(raw);
        w.display->Renderer().Finish();
    }
    w.display->SetRenderEveryFrame(true);
    return total / frames;
}

void BM_FrameWithParticles(benchmark::State& state) {
    Bench::DrawingWorld& w = TheWorld();
    SetParticlesShown(true);
    for (auto _ : state) {
        w.engine->Tick(kFrame);
        state.PauseTiming();
        w.display->Renderer().Finish();
        state.ResumeTiming();
    }
    state.counters["particles"] = LiveParticles();
}
BENCHMARK(BM_FrameWithParticles)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FrameWithoutParticles(benchmark::State& state) {
    Bench::DrawingWorld& w = TheWorld();
    SetParticlesShown(false);
    for (auto _ : state) {
        w.engine->Tick(kFrame);
        state.PauseTiming();
        w.display->Renderer().Finish();
        state.ResumeTiming();
    }
    SetParticlesShown(true);
}
BENCHMARK(BM_FrameWithoutParticles)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The particles' own work: one step of every emitter and their meshes.
void BM_SimulateAndMesh(benchmark::State& state) {
    TheWorld();
    Mesh mesh;
    Rect bounds;
    for (auto _ : state) {
        mesh.vertices.clear();
        mesh.indices.clear();
        for (ParticleSystem* p : g_emitters) {
            p->Simulate(kFrame);
            p->PopulateWorldMesh(mesh, bounds);
        }
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
}
BENCHMARK(BM_SimulateAndMesh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Bench::DrawingWorld& w = TheWorld();
    SetParticlesShown(true);
    FrameCpuMs(w, 30);
    const int frames = 240;
    double withMs = FrameCpuMs(w, frames);
    double gameWithMs = GameSideCpuMs(w, frames);
    int live = LiveParticles();
    SetParticlesShown(false);
    FrameCpuMs(w, 30);
    double withoutMs = FrameCpuMs(w, frames);
    double gameWithoutMs = GameSideCpuMs(w, frames);
    SetParticlesShown(true);
    FrameCpuMs(w, 30);

    // Allocations per frame: the whole frame with the particles, and the same scene without them.
    auto allocationsPerFrame = [&](bool shown) {
        SetParticlesShown(shown);
        FrameCpuMs(w, 30);
        long long before = Bench::Allocations().load();
        FrameCpuMs(w, 120);
        return static_cast<double>(Bench::Allocations().load() - before) / 120;
    };
    double allocWith = allocationsPerFrame(true);
    double allocWithout = allocationsPerFrame(false);
    SetParticlesShown(true);

    std::printf("peer: live particles = %d\n", live);
    std::printf("peer: game's main-thread CPU per frame without particles = %.3g ms\n",
                gameWithoutMs);
    std::printf("peer: game's main-thread CPU per frame with particles = %.3g ms\n", gameWithMs);
    std::printf(
        "peer: whole main-thread frame (with the software GPU's vertex stage) without / "
        "with particles = %.3g / %.3g ms\n",
        withoutMs, withMs);
    std::printf("peer: heap allocations per frame without particles = %.3g\n", allocWithout);
    Bench::PrintGoal(
        "main-thread CPU per frame added by 5,000 live particles (update, draw list, "
        "submission)",
        gameWithMs - gameWithoutMs, "ms", "<=", 2);
    Bench::PrintGoal("heap allocations per frame added by the particles, once warmed",
                     allocWith - allocWithout, "", "<=", 0);
    g_emitters.clear();
    w.display.reset();
    w.engine.reset();
    return 0;
}
