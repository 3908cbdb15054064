// Shared by the benchmark programs: a heap-allocation counter, wall-clock timing helpers and
// the goal-line printer.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

namespace Bench {

// Counts every operator new in the program (defined once per program by
// CAKEDAY_BENCH_COUNT_ALLOCATIONS).
inline std::atomic<long long>& Allocations() {
    static std::atomic<long long> count{0};
    return count;
}

// Milliseconds of wall-clock time since `start`.
inline double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Mean milliseconds of `runs` calls of `f`, timed together.
inline double MeanMs(const std::function<void()>& f, int runs) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return MsSince(start) / runs;
}

// Prints "goal: <metric> = <value> <unit> (target <op> <target>)".
inline void PrintGoal(const std::string& metric, double value, const std::string& unit,
                      const std::string& op, double target) {
    std::printf("goal: %s = %.3g %s (target %s %.3g)\n", metric.c_str(), value, unit.c_str(),
                op.c_str(), target);
}

}  // namespace Bench

// Replaces the global allocation functions with counting ones backed by malloc. GCC pairs the
// inlined malloc/free with new/delete expressions and warns; the pairing is correct here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define CAKEDAY_BENCH_COUNT_ALLOCATIONS                     \
    void* operator new(std::size_t n) {                     \
        ++Bench::Allocations();                             \
        if (void* p = std::malloc(n ? n : 1)) return p;     \
        throw std::bad_alloc();                             \
    }                                                       \
    void* operator new[](std::size_t n) {                   \
        return operator new(n);                             \
    }                                                       \
    void operator delete(void* p) noexcept {                \
        std::free(p);                                       \
    }                                                       \
    void operator delete[](void* p) noexcept {              \
        std::free(p);                                       \
    }                                                       \
    void operator delete(void* p, std::size_t) noexcept {   \
        std::free(p);                                       \
    }                                                       \
    void operator delete[](void* p, std::size_t) noexcept { \
        std::free(p);                                       \
    }
