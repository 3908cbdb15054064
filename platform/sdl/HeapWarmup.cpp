// The heap warm-up: glibc's malloc thresholds, one block, one worker.
#include "platform/sdl/HeapWarmup.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform::Sdl {

namespace {

struct Warmup {
    std::mutex mutex;
    std::thread worker;
    bool begun = false;
};

Warmup& State() {
    static Warmup w;
    return w;
}

}  // namespace

void HeapWarmup::Begin(std::size_t bytes) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    Warmup& w = State();
    std::lock_guard lock(w.mutex);
    if (w.begun || bytes == 0) return;
    w.begun = true;
    constexpr int kLargestHeapBlock = 32 << 20, kKeptFreeHeap = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
    // Taken here, on the main thread, so the block is the main thread's heap.
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    if (!block) return;
    w.worker = std::thread([block, bytes] {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (std::size_t at = 0; at < bytes; at += page) block[at] = 0;
        std::free(const_cast<char*>(block));
    });
#else
    (void)bytes;
#endif
}

void HeapWarmup::End() {
    Warmup& w = State();
    if (w.worker.joinable()) w.worker.join();
}

}  // namespace Platform::Sdl
