// Per-frame cost of 10,000 running tweens in our tween engine beside tweeny in the same run, for
// each value type the game tweens: floats on plain values, Vector3 scales on scene nodes (the
// DOScale shortcut, linked to the node's life as the game makes it) and colours on sprite
// renderers. Both engines ease with OutQuad and write each value through the same setter. Also
// a tween's whole life (made, started, killed, returned to the pool) and the heap allocations of
// running frames, counted with every form of operator new.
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
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"

CAKEDAY_BENCH_COUNT_ALLOCATIONS

namespace {

using Platform::Color;
using Platform::DOTween;
using Platform::EUpdateType;
using Platform::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween finishes while the benchmark runs.
constexpr float kLongSeconds = 1.0e6f;
constexpr std::uint32_t kLongMilliseconds = 2000000000u;

std::map<std::string, double> g_nsPerFrame;
std::map<std::string, double> g_nsPerLife;
std::vector<float> g_values(kTweens);

std::shared_ptr<int> g_life = std::make_shared<int>(0);

// The scene objects the Vector3 and colour tweens act on: one node and sprite renderer each.
struct Targets {
    std::unique_ptr<Platform::Engine> engine;
    std::vector<Platform::Node*> nodes;
    std::vector<Platform::SpriteRenderer*> sprites;
};

Targets& TheTargets() {
    static Targets t = [] {
        Targets made;
        made.engine = std::make_unique<Platform::Engine>();
        for (int i = 0; i < kTweens; ++i) {
            Platform::SceneObject& o = Platform::SceneObject::Create("Item");
            made.nodes.push_back(&o.GetNode());
            made.sprites.push_back(&o.AddComponent<Platform::SpriteRenderer>());
        }
        return made;
    }();
    return t;
}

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

void OursFrame() {
    DOTween::Update(EUpdateType::Normal, kFrame, kFrame);
}

void StartFloats(bool linked = false) {
    DOTween::Clear();
    DOTween::SetTweensCapacity(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &g_values[i];
        Platform::Tweener* t =
            DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + i, kLongSeconds);
        if (linked) t->SetLink(std::weak_ptr<const void>(g_life));
    }
    OursFrame();  // start values taken
}

void StartScales() {
    Targets& targets = TheTargets();
    DOTween::Clear();
    DOTween::SetTweensCapacity(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        targets.nodes[i]->SetLocalScale(Vector3::One());
        Platform::DOScale(*targets.nodes[i], Vector3(2.0f + i, 3, 1), kLongSeconds);
    }
    OursFrame();
}

void StartColours() {
    Targets& targets = TheTargets();
    DOTween::Clear();
    DOTween::SetTweensCapacity(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        Platform::SpriteRenderer* r = targets.sprites[i];
        r->SetColor(Color(1, 1, 1, 1));
        // As the colour shortcut does for components with Color()/SetColor: target and life link.
        DOTween::To([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); },
                    Color(0.5f, 0.25f, 0.125f, 0.0f), kLongSeconds)
            ->SetTarget(r)
            ->SetLink(r->GetObject().LifeToken());
    }
    OursFrame();
}

void BM_OursFloat10k(benchmark::State& state) {
    StartFloats();
    TimeFrames(state, "ours", OursFrame);
    DOTween::Clear();
}
BENCHMARK(BM_OursFloat10k);

void BM_OursLinkedFloat10k(benchmark::State& state) {
    StartFloats(true);
    TimeFrames(state, "ours-linked", OursFrame);
    DOTween::Clear();
}
BENCHMARK(BM_OursLinkedFloat10k);

void BM_OursScale10k(benchmark::State& state) {
    StartScales();
    TimeFrames(state, "ours-vector3", OursFrame);
    DOTween::Clear();
}
BENCHMARK(BM_OursScale10k);

void BM_OursColour10k(benchmark::State& state) {
    StartColours();
    TimeFrames(state, "ours-colour", OursFrame);
    DOTween::Clear();
}
BENCHMARK(BM_OursColour10k);

using FloatTween = tweeny::tween<float>;
using Vector3Tween = tweeny::tween<float, float, float>;
using ColourTween = tweeny::tween<float, float, float, float>;

std::vector<FloatTween> StartTweenyFloats() {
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
void TweenyFloatFrame(std::vector<FloatTween>& tweens) {
    for (int i = 0; i < kTweens; ++i) g_values[i] = tweens[i].step(16);
}

void BM_TweenyFloat10k(benchmark::State& state) {
    std::vector<FloatTween> tweens = StartTweenyFloats();
    TimeFrames(state, "tweeny", [&] { TweenyFloatFrame(tweens); });
}
BENCHMARK(BM_TweenyFloat10k);

// tweeny with a step callback writing the value, the same shape of work as our setters.
void BM_TweenyCallbackFloat10k(benchmark::State& state) {
    std::vector<FloatTween> tweens = StartTweenyFloats();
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
BENCHMARK(BM_TweenyCallbackFloat10k);

// The same scales through tweeny: three floats stepped together, written to the node by the
// caller with the same setter our shortcut calls.
std::vector<Vector3Tween> StartTweenyScales() {
    std::vector<Vector3Tween> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(1.0f, 1.0f, 1.0f)
                             .to(2.0f + i, 3.0f, 1.0f)
                             .during(kLongMilliseconds)
                             .via(tweeny::easing::quadraticOut));
    return tweens;
}

void TweenyScaleFrame(std::vector<Vector3Tween>& tweens) {
    Targets& targets = TheTargets();
    for (int i = 0; i < kTweens; ++i) {
        const auto& v = tweens[i].step(16);
        targets.nodes[i]->SetLocalScale({v[0], v[1], v[2]});
    }
}

void BM_TweenyScale10k(benchmark::State& state) {
    std::vector<Vector3Tween> tweens = StartTweenyScales();
    TimeFrames(state, "tweeny-vector3", [&] { TweenyScaleFrame(tweens); });
}
BENCHMARK(BM_TweenyScale10k);

std::vector<ColourTween> StartTweenyColours() {
    std::vector<ColourTween> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(1.0f, 1.0f, 1.0f, 1.0f)
                             .to(0.5f, 0.25f, 0.125f, 0.0f)
                             .during(kLongMilliseconds)
                             .via(tweeny::easing::quadraticOut));
    return tweens;
}

void TweenyColourFrame(std::vector<ColourTween>& tweens) {
    Targets& targets = TheTargets();
    for (int i = 0; i < kTweens; ++i) {
        const auto& c = tweens[i].step(16);
        targets.sprites[i]->SetColor({c[0], c[1], c[2], c[3]});
    }
}

void BM_TweenyColour10k(benchmark::State& state) {
    std::vector<ColourTween> tweens = StartTweenyColours();
    TimeFrames(state, "tweeny-colour", [&] { TweenyColourFrame(tweens); });
}
BENCHMARK(BM_TweenyColour10k);

// Ours and tweeny on the same work in turns: a block of frames of one, then of the other, many
// rounds over, the first of the two changing each round. A slow spell of the machine (another
// program on the processor, a busy neighbour in the memory system) then falls on both, where
// timing one after the other let it fall on one only. Each engine runs a few blocks untimed
// first (caches, pages, branch history). The ratio is the median over rounds of the two blocks'
// ratio; the times are each engine's median block.
struct InTurns {
    double oursUs = 0, peerUs = 0, ratio = 0;
};

template <class Ours, class Peer>
InTurns TimeInTurns(Ours ours, Peer peer) {
    constexpr int kRounds = 151, kFrames = 16, kWarmBlocks = 4;
    auto block = [](auto& frame) {
        auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            frame();
            benchmark::DoNotOptimize(g_values.data());
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kFrames;
    };
    for (int i = 0; i < kWarmBlocks; ++i) {
        block(ours);
        block(peer);
    }
    std::vector<double> o, p, r;
    for (int round = 0; round < kRounds; ++round) {
        double a = 0, b = 0;
        if (round % 2 == 0) {
            a = block(ours);
            b = block(peer);
        } else {
            b = block(peer);
            a = block(ours);
        }
        o.push_back(a);
        p.push_back(b);
        r.push_back(a / b);
    }
    return {Bench::Median(o), Bench::Median(p), Bench::Median(r)};
}

// A tween's whole life, in batches of 1,000: made from the pool, started by the first update
// (start value read, first step written), killed, and returned to the pool by the next update.
template <class Make>
void TimeLives(benchmark::State& state, const std::string& name, Make make) {
    constexpr int kBatch = 1000;
    DOTween::Clear();
    DOTween::SetTweensCapacity(kBatch, 0);
    std::vector<Platform::Tweener*> made(kBatch);
    double ns = 0;
    long long lives = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) made[i] = make(i);
        DOTween::Update(EUpdateType::Normal, kFrame, kFrame);
        for (Platform::Tweener* t : made) t->Kill();
        DOTween::Update(EUpdateType::Normal, kFrame, kFrame);
        ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        lives += kBatch;
    }
    g_nsPerLife[name] = ns / static_cast<double>(lives);
    state.counters["ns_per_tween"] = g_nsPerLife[name];
    DOTween::Clear();
}

void BM_FloatLife(benchmark::State& state) {
    TimeLives(state, "float", [](int i) {
        float* v = &g_values[i];
        return DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f);
    });
}
BENCHMARK(BM_FloatLife);

void BM_ScaleLife(benchmark::State& state) {
    Targets& targets = TheTargets();
    TimeLives(state, "vector3",
              [&](int i) { return Platform::DOScale(*targets.nodes[i], 1.5f, 1.0f); });
}
BENCHMARK(BM_ScaleLife);

// Heap allocations per frame once tweens of every kind run (10,000 in all), and per whole life.
double AllocationsPerFrame() {
    Targets& targets = TheTargets();
    DOTween::Clear();
    DOTween::SetTweensCapacity(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &g_values[i];
        Platform::SpriteRenderer* r = targets.sprites[i];
        switch (i % 3) {
            case 0:
                DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kLongSeconds);
                break;
            case 1:
                Platform::DOScale(*targets.nodes[i], 2.0f, kLongSeconds);
                break;
            default:
                DOTween::To([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); },
                            Color(0, 0, 0, 0), kLongSeconds)
                    ->SetLink(r->GetObject().LifeToken());
                break;
        }
    }
    for (int i = 0; i < 10; ++i) OursFrame();
    constexpr int kFrames = 1000;
    long long before = Bench::Allocations();
    for (int i = 0; i < kFrames; ++i) OursFrame();
    long long after = Bench::Allocations();
    DOTween::Clear();
    return Bench::PerOperation(after - before, kFrames);
}

double AllocationsPerLife() {
    Targets& targets = TheTargets();
    DOTween::Clear();
    DOTween::SetTweensCapacity(1000, 0);
    std::vector<Platform::Tweener*> made(1000);
    for (int i = 0; i < 1000; ++i) made[i] = Platform::DOScale(*targets.nodes[i], 1.5f, 1.0f);
    OursFrame();
    for (auto* t : made) t->Kill();
    OursFrame();
    long long before = Bench::Allocations();
    for (int i = 0; i < 1000; ++i) made[i] = Platform::DOScale(*targets.nodes[i], 1.5f, 1.0f);
    OursFrame();
    for (auto* t : made) t->Kill();
    OursFrame();
    long long after = Bench::Allocations();
    DOTween::Clear();
    return Bench::PerOperation(after - before, 1000);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheTargets();
    for (const char* name : {"ours", "ours-linked", "tweeny", "tweeny-callback", "ours-vector3",
                             "tweeny-vector3", "ours-colour", "tweeny-colour"})
        std::printf("peer: %s us per frame of 10,000 tweens = %.3g us\n", name,
                    g_nsPerFrame[name] / 1000);
    std::printf("peer: whole life of a float tween = %.3g ns\n", g_nsPerLife["float"]);
    std::printf("peer: heap allocations per whole life of a DOScale tween = %.3g\n",
                AllocationsPerLife());
    // The goals' ratios, measured in turns (see TimeInTurns).
    struct Pair {
        const char* what;
        InTurns turns;
    };
    std::vector<Pair> pairs;
    {
        StartFloats();
        std::vector<FloatTween> peer = StartTweenyFloats();
        pairs.push_back({"float tweens", TimeInTurns(OursFrame, [&] { TweenyFloatFrame(peer); })});
    }
    {
        StartScales();
        std::vector<Vector3Tween> peer = StartTweenyScales();
        pairs.push_back(
            {"Vector3 node scales", TimeInTurns(OursFrame, [&] { TweenyScaleFrame(peer); })});
    }
    {
        StartColours();
        std::vector<ColourTween> peer = StartTweenyColours();
        pairs.push_back(
            {"sprite colours", TimeInTurns(OursFrame, [&] { TweenyColourFrame(peer); })});
    }
    DOTween::Clear();
    for (const Pair& pair : pairs)
        std::printf("peer: in turns, us per frame of 10,000 %s: ours = %.3g, tweeny = %.3g\n",
                    pair.what, pair.turns.oursUs, pair.turns.peerUs);
    for (const Pair& pair : pairs)
        Bench::PrintGoal(std::string("ours / tweeny time per frame of 10,000 ") + pair.what +
                             " (in turns, median of rounds)",
                         pair.turns.ratio, "ratio", "<=", 0.5);
    Bench::PrintGoal("whole life of a DOScale tween (make, start, kill, recycle)",
                     g_nsPerLife["vector3"], "ns", "<=", 100);
    Bench::PrintGoal("heap allocations per frame with 10,000 running tweens of every kind",
                     AllocationsPerFrame(), "allocations", "=", 0);
    Bench::PrintPeakMemoryGoal();
    return 0;
}
