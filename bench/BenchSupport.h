// Shared by the benchmark programs: a heap-allocation counter, wall-clock timing helpers, the
// peak-memory reader and the goal-line printer.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace Bench {

// Counts every operator new in the program (defined once per program by
// CAKEDAY_BENCH_COUNT_ALLOCATIONS).
inline std::atomic<long long>& Allocations() {
    // A static local of an inline function is one object for the whole program, so every source
    // file that includes this header shares the counter. The constant initialiser sets it before
    // any dynamic initialisation, so allocations made by constructors of globals are counted too.
    static std::atomic<long long> count{0};
    // Handed out by reference so that the replaced operator new can increment it; the atomic keeps
    // increments from several threads from being lost. The array and nothrow forms forward to the
    // two counting ones, so one request adds one. Deletes don't subtract: the figure is a running
    // total, and the cost of a stretch of code is the difference between a reading before it and
    // one after.
    return count;
}

// Milliseconds of wall-clock time since `start`.
inline double MsSince(std::chrono::steady_clock::time_point start) {
    // The steady clock can't jump when the system time is adjusted, so the difference is never
    // negative. Converting to a duration of double keeps the fraction: 1,500 microseconds read
    // 1.5, where an integer millisecond count would give 1.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Mean milliseconds of `runs` calls of `f`, timed together.
inline double MeanMs(const std::function<void()>& f, int runs) {
    // One pair of clock readings brackets the whole loop, so their cost is spread over the runs
    // and a call shorter than the clock's resolution can still be measured. What this gives up is
    // the spread: one slow call raises the mean and can't be told apart afterwards.
    auto start = std::chrono::steady_clock::now();
    // No warm-up call comes first, so the cost of cold caches in the first call is part of the
    // mean, as is the indirect call through std::function. Since `f` returns nothing, it has to
    // keep the compiler from dropping its work itself, for example with benchmark::DoNotOptimize.
    for (int i = 0; i < runs; ++i) f();
    // Needs `runs` of at least 1, as it is the divisor. The total is a double, so the division
    // keeps its fraction: 10 runs taking 25 ms give 2.5.
    return MsSince(start) / runs;
}

// Heap allocations per operation as a fraction: `allocations` over `operations`, so one
// allocation every second operation reads 0.5, not 0.
inline double PerOperation(long long allocations, long long operations) {
    // Both counts become doubles before the division; dividing the integers first would cut 3
    // allocations over 8 operations to 0 instead of 0.375. A count of operations that is zero or
    // negative gives 0 rather than an infinity or NaN, so a printed 0 can also mean that nothing
    // was run.
    return operations > 0 ? static_cast<double>(allocations) / static_cast<double>(operations) : 0;
}

// The process's peak resident memory so far in megabytes (the kernel's high-water mark).
inline double PeakMemoryMb() {
    // The braces zero the whole struct, so the field read below has a defined value even if the
    // call fails and fills in nothing; the result is then 0 MB.
    rusage usage{};
    // RUSAGE_SELF covers all threads of the process together, so worker threads' memory is in the
    // figure. The mark only rises: freeing memory doesn't lower it, and a later phase shows up
    // only where it goes beyond every earlier one.
    getrusage(RUSAGE_SELF, &usage);
    // Dividing by 1024.0 keeps the fraction: 307,200 kilobytes give 300 MB, the limit that
    // PrintPeakMemoryGoal prints.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Median of the values (0 when there are none).
inline double Median(std::vector<double> values) {
    // Without this return an empty vector would be read at index 0, past its end. A caller that
    // must tell "no samples" from a true median of 0 has to check for that itself before calling.
    if (values.empty()) return 0;
    // Puts only the middle element in its sorted place, with nothing larger before it and nothing
    // smaller after it, which takes linear time on average where a full sort would not. It
    // reorders `values`, which is why the parameter is taken by value: the caller's samples keep
    // their order.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    // Must use the same index as the nth_element call, as no other position is sure to be sorted.
    // Seven values give index 3, the fourth smallest. With an even count it is the upper of the
    // two middle values, not their average: 1, 2, 3, 4 give 3.
    return values[values.size() / 2];
}

// Prints "goal: <metric> = <value> <unit> (target <op> <target>)".
inline void PrintGoal(const std::string& metric, double value, const std::string& unit,
                      const std::string& op, double target) {
    // Only prints: `op` is text, value and target aren't compared here, and a missed target
    // doesn't change the program's exit code. %.3g keeps three significant digits, so 0.04167
    // prints as 0.0417 and 1234.5 as 1.23e+03.
    std::printf("goal: %s = %.3g %s (target %s %.3g)\n", metric.c_str(), value, unit.c_str(),
                op.c_str(), target);
}

// The goal every program ends with: its peak memory, so no benchmark hides a growing queue.
inline void PrintPeakMemoryGoal() {
    // Call it after the work to be covered, since the peak is read at this moment. Tearing down
    // the engine and display beforehand doesn't hide their memory, because the high-water mark
    // stays where it was.
    PrintGoal("peak memory of this benchmark program", PeakMemoryMb(), "MB", "<=", 300);
}

}  // namespace Bench

// Replaces every global allocation function (plain, array, aligned and nothrow forms) with a
// counting one backed by malloc or aligned_alloc, so pooled objects declared alignas(64) are
// counted too. GCC pairs the inlined malloc/free with new/delete expressions and warns; the
// pairing is correct here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define CAKEDAY_BENCH_COUNT_ALLOCATIONS                                                         \
    void* operator new(std::size_t n) {                                                         \
        ++Bench::Allocations();                                                                 \
        if (void* p = std::malloc(n ? n : 1)) return p;                                         \
        throw std::bad_alloc();                                                                 \
    }                                                                                           \
    void* operator new(std::size_t n, std::align_val_t a) {                                     \
        ++Bench::Allocations();                                                                 \
        const std::size_t align = std::max(static_cast<std::size_t>(a), sizeof(void*));         \
        const std::size_t size = ((n ? n : 1) + align - 1) / align * align;                     \
        if (void* p = std::aligned_alloc(align, size)) return p;                                \
        throw std::bad_alloc();                                                                 \
    }                                                                                           \
    void* operator new[](std::size_t n) {                                                       \
        return operator new(n);                                                                 \
    }                                                                                           \
    void* operator new[](std::size_t n, std::align_val_t a) {                                   \
        return operator new(n, a);                                                              \
    }                                                                                           \
    void* operator new(std::size_t n, const std::nothrow_t&) noexcept {                         \
        try {                                                                                   \
            return operator new(n);                                                             \
        } catch (...) {                                                                         \
            return nullptr;                                                                     \
        }                                                                                       \
    }                                                                                           \
    void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {                     \
        return operator new(n, t);                                                              \
    }                                                                                           \
    void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {     \
        try {                                                                                   \
            return operator new(n, a);                                                          \
        } catch (...) {                                                                         \
            return nullptr;                                                                     \
        }                                                                                       \
    }                                                                                           \
    void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t& t) noexcept { \
        return operator new(n, a, t);                                                           \
    }                                                                                           \
    void operator delete(void* p) noexcept {                                                    \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete[](void* p) noexcept {                                                  \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete(void* p, std::size_t) noexcept {                                       \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete[](void* p, std::size_t) noexcept {                                     \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete(void* p, std::align_val_t) noexcept {                                  \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete[](void* p, std::align_val_t) noexcept {                                \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete(void* p, std::size_t, std::align_val_t) noexcept {                     \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {                   \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete(void* p, const std::nothrow_t&) noexcept {                             \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete[](void* p, const std::nothrow_t&) noexcept {                           \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {           \
        std::free(p);                                                                           \
    }                                                                                           \
    void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {         \
        std::free(p);                                                                           \
    }
