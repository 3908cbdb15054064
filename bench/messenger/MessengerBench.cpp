// Dispatch cost of a ChangeGameState broadcast through the event bus at 1, 10 and 100 listeners,
// beside Boost.Signals2 and libsigc++ in the same run, with a plain vector of function pointers as
// the floor. Also counts heap allocations per broadcast (every form of operator new, as a
// fraction).
#include <benchmark/benchmark.h>

#include <sigc++/sigc++.h>
#include <boost/signals2.hpp>
#include <chrono>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/Messenger.h"

// Registers the same listeners with each event system, times repeated broadcasts and compares the
// cost per handler. Each benchmark sets up its handlers, then passes its broadcast to Timed, which
// measures the loop and has Record store the result in a shared map. main reads that map by name,
// so the benchmarks must run first. Allocations are counted afterwards in a separate pass over the
// messenger alone.
CAKEDAY_BENCH_COUNT_ALLOCATIONS

namespace {

enum class EIngameState { Candle = 0, Topping = 1 };

struct Listener {
    int sum = 0;
    // Adding 1 makes Candle, whose value is 0, change the sum too: Candle adds 1 and Topping adds
    // 2.
    void OnChange(EIngameState s) { sum += static_cast<int>(s) + 1; }
};

// Handlers keep pointers into this vector, so it must not be resized while they are connected. Its
// 100 elements also cap the listener counts passed to Arg.
std::vector<Listener> g_listeners(100);
int g_sink = 0;
void FreeHandler(EIngameState s) {
    g_sink += static_cast<int>(s) + 1;
}

std::map<std::string, double> g_nsPerHandler;

void Record(benchmark::State& state, const std::string& name, int listeners, double seconds,
            long long iterations) {
    // For example, 0.5 s over 1,000,000 broadcasts to 100 listeners is 5 ns per handler.
    double ns = seconds * 1e9 / static_cast<double>(iterations) / listeners;
    state.counters["ns_per_handler"] = ns;
    // Google Benchmark may call a benchmark several times while it settles on an iteration count;
    // each call overwrites the entry, so the last one stays.
    g_nsPerHandler[name + "/" + std::to_string(listeners)] = ns;
}

template <class F>
void Timed(benchmark::State& state, const std::string& name, F&& broadcast) {
    int n = static_cast<int>(state.range(0));
    // The clock is read once on either side of the loop, so its own cost is spread over all the
    // iterations.
    auto start = std::chrono::steady_clock::now();
    long long iterations = 0;
    for (auto _ : state) {
        broadcast();
        ++iterations;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Record(state, name, n, seconds, iterations);
}

void BM_Messenger(benchmark::State& state) {
    // The bus outlives this function, which may run several times, so it is reset before and after
    // to keep listeners from piling up.
    Messenger::Reset();
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        Messenger::AddListener<EIngameState>(
            GameEvent::ChangeGameState,
            Callback<EIngameState>(&g_listeners[i], &Listener::OnChange));
    Timed(state, "messenger", [] {
        Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Topping);
    });
    Messenger::Reset();
}

void BM_Signals2(benchmark::State& state) {
    // The signal is local, so its connections end with each call and need no reset.
    boost::signals2::signal<void(EIngameState)> signal;
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        signal.connect([l = &g_listeners[i]](EIngameState s) { l->OnChange(s); });
    Timed(state, "signals2", [&] { signal(EIngameState::Topping); });
}

void BM_Sigc(benchmark::State& state) {
    sigc::signal<void(EIngameState)> signal;
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) signal.connect(sigc::mem_fun(g_listeners[i], &Listener::OnChange));
    Timed(state, "sigc", [&] { signal.emit(EIngameState::Topping); });
}

void BM_FunctionPointers(benchmark::State& state) {
    // Holds n copies of one function's address, so the loop below makes n indirect calls with no
    // lookup or bound object.
    std::vector<void (*)(EIngameState)> handlers(static_cast<size_t>(state.range(0)), &FreeHandler);
    Timed(state, "floor", [&] {
        for (auto* h : handlers) h(EIngameState::Topping);
        benchmark::DoNotOptimize(g_sink);
    });
}

// main looks up the results for 100 listeners, so that argument must stay in these lists.
BENCHMARK(BM_Messenger)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Signals2)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Sigc)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_FunctionPointers)->Arg(1)->Arg(10)->Arg(100);

double AllocationsPerBroadcast() {
    Messenger::Reset();
    for (int i = 0; i < 100; ++i)
        Messenger::AddListener<EIngameState>(
            GameEvent::ChangeGameState,
            Callback<EIngameState>(&g_listeners[i], &Listener::OnChange));
    constexpr int kBroadcasts = 10000;
    // Read after the listeners are added and again before the reset, so only the broadcasts fall
    // between the two counts.
    long long before = Bench::Allocations();
    for (int i = 0; i < kBroadcasts; ++i)
        Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Candle);
    long long after = Bench::Allocations();
    Messenger::Reset();
    return Bench::PerOperation(after - before, kBroadcasts);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double ours = g_nsPerHandler["messenger/100"];
    double boost = g_nsPerHandler["signals2/100"];
    Bench::PrintGoal("messenger ns per handler at 100 listeners", ours, "ns", "<=", 8);
    // A benchmark left out by a filter reads as 0 from the map, so the division is made only when
    // there is a Boost time. With 5 ns against 25 ns the ratio is 0.2, within the goal.
    Bench::PrintGoal("messenger / Boost.Signals2 time at 100 listeners",
                     boost > 0 ? ours / boost : 0, "ratio", "<=", 0.25);
    std::printf("peer: libsigc++ ns per handler at 100 listeners = %.3g ns\n",
                g_nsPerHandler["sigc/100"]);
    std::printf("peer: function-pointer floor ns per handler at 100 listeners = %.3g ns\n",
                g_nsPerHandler["floor/100"]);
    Bench::PrintGoal("heap allocations per broadcast", AllocationsPerBroadcast(), "allocations",
                     "=", 0);
    Bench::PrintPeakMemoryGoal();
    return 0;
}
