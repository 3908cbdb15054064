// Per-frame cost of 10,000 running float tweens in our tween engine beside tweeny in the same
// run, heap allocations per frame once running, and the cost of making a tween from the pool.
// Both engines ease with OutQuad and write each value to the same kind of float array. A line
// for tweens tied to a life token (as the shortcuts make them) shows the cost of that check.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <chrono>
#include <cstdint>  // tweeny's headers use the fixed-width types without including this
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/engine/tween/DOTween.h"

CAKEDAY_BENCH_COUNT_ALLOCATIONS

namespace {

using Platform::DOTween;
using Platform::EUpdateType;
using Clock = std::chrono::steady_clock;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween finishes while the benchmark runs.
constexpr float kLongSeconds = 1.0e6f;
constexpr std::uint32_t kLongMilliseconds = 2000000000u;

std::map<std::string, double> g_nsPerFrame;
double g_nsPerMake = 0;
std::vector<float> g_values(kTweens);

std::shared_ptr<int> g_life = std::make_shared<int>(0);

// Runs one frame of `frame` per benchmark iteration and keeps its mean cost under `name`.
template <class Frame>
void TimeFrames(benchmark::State& state, const std::string& name, Frame frame) {
    long long frames = 0;
    auto t0 = Clock::now();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(g_values.data());
        ++frames;
    }
    auto ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    g_nsPerFrame[name] = ns / static_cast<double>(frames);
}

void StartOurs(bool linked = false) {
    DOTween::Clear();
    DOTween::SetTweensCapacity(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &g_values[i];
        Platform::Tweener* t =
            DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + i, kLongSeconds);
        if (linked) t->SetLink(std::weak_ptr<const void>(g_life));
    }
    DOTween::Update(EUpdateType::Normal, kFrame, kFrame);  // start values taken
}

void BM_OursUpdate10k(benchmark::State& state) {
    StartOurs();
    TimeFrames(state, "ours", [] { DOTween::Update(EUpdateType::Normal, kFrame, kFrame); });
    DOTween::Clear();
}
BENCHMARK(BM_OursUpdate10k);

void BM_OursLinkedUpdate10k(benchmark::State& state) {
    StartOurs(true);
    TimeFrames(state, "ours-linked", [] { DOTween::Update(EUpdateType::Normal, kFrame, kFrame); });
    DOTween::Clear();
}
BENCHMARK(BM_OursLinkedUpdate10k);

using FloatTween = tweeny::tween<float>;

std::vector<FloatTween> StartTweeny() {
    std::vector<FloatTween> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f + i)
                             .during(kLongMilliseconds)
                             .via(tweeny::easing::quadraticOut));
    return tweens;
}

// tweeny advanced in milliseconds, each value stored by the caller (its cheapest use).
void BM_TweenyUpdate10k(benchmark::State& state) {
    std::vector<FloatTween> tweens = StartTweeny();
    TimeFrames(state, "tweeny", [&] {
        for (int i = 0; i < kTweens; ++i) g_values[i] = tweens[i].step(16);
    });
}
BENCHMARK(BM_TweenyUpdate10k);

// tweeny with a step callback writing the value, the same shape of work as our setters.
void BM_TweenyCallbackUpdate10k(benchmark::State& state) {
    std::vector<FloatTween> tweens = StartTweeny();
    for (int i = 0; i < kTweens; ++i) {
        float* v = &g_values[i];
        tweens[i].onStep([v](float x) {
            *v = x;
            return false;
        });
    }
    TimeFrames(state, "tweeny-callback", [&] {
        for (int i = 0; i < kTweens; ++i) tweens[i].step(16);
    });
}
BENCHMARK(BM_TweenyCallbackUpdate10k);

// Making a tween when the pool has objects to hand out: batches of 1,000, recycled untimed.
void BM_MakePooledTween(benchmark::State& state) {
    constexpr int kBatch = 1000;
    DOTween::Clear();
    DOTween::SetTweensCapacity(kBatch, 0);
    float value = 0;
    double ns = 0;
    long long made = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(DOTween::To([&value] { return value; },
                                                 [&value](float x) { value = x; }, 1.0f, 1.0f));
        }
        ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        made += kBatch;
        DOTween::KillAll();
        DOTween::Update(EUpdateType::Normal, 0, 0);  // the killed tweens return to the pool
    }
    g_nsPerMake = ns / static_cast<double>(made);
    state.counters["ns_per_tween"] = g_nsPerMake;
    DOTween::Clear();
}
BENCHMARK(BM_MakePooledTween);

double AllocationsPerFrame() {
    StartOurs();
    for (int i = 0; i < 10; ++i) DOTween::Update(EUpdateType::Normal, kFrame, kFrame);
    constexpr int kFrames = 1000;
    long long before = Bench::Allocations();
    for (int i = 0; i < kFrames; ++i) DOTween::Update(EUpdateType::Normal, kFrame, kFrame);
    long long after = Bench::Allocations();
    DOTween::Clear();
    return static_cast<double>(after - before) / kFrames;
}

double AllocationsPerPooledMake() {
    DOTween::Clear();
    DOTween::SetTweensCapacity(1000, 0);
    float value = 0;
    long long before = Bench::Allocations();
    for (int i = 0; i < 1000; ++i)
        DOTween::To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 1.0f);
    long long after = Bench::Allocations();
    DOTween::Clear();
    return static_cast<double>(after - before) / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ours = g_nsPerFrame["ours"];
    const double tweeny = g_nsPerFrame["tweeny"];
    std::printf("peer: ours us per frame of 10,000 tweens = %.3g us\n", ours / 1000);
    std::printf("peer: ours with life links us per frame of 10,000 tweens = %.3g us\n",
                g_nsPerFrame["ours-linked"] / 1000);
    std::printf("peer: tweeny us per frame of 10,000 tweens = %.3g us\n", tweeny / 1000);
    std::printf("peer: tweeny with step callbacks us per frame = %.3g us\n",
                g_nsPerFrame["tweeny-callback"] / 1000);
    std::printf("peer: heap allocations per pooled tween made = %.3g\n",
                AllocationsPerPooledMake());
    Bench::PrintGoal("ours / tweeny time per frame of 10,000 float tweens",
                     tweeny > 0 ? ours / tweeny : 0, "ratio", "<=", 0.5);
    Bench::PrintGoal("heap allocations per frame with 10,000 running tweens", AllocationsPerFrame(),
                     "allocations", "=", 0);
    Bench::PrintGoal("time to make a tween from the pool", g_nsPerMake, "ns", "<=", 100);
    return 0;
}
