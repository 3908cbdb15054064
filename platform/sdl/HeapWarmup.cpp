// The heap warm-up: glibc's malloc thresholds, a few blocks backed by huge pages, one worker.
#include "platform/sdl/HeapWarmup.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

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

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Each block stays below the largest block glibc takes from the heap (32 MB), so every one of
// them is heap and not a mapping of its own that would be unmapped when freed.
constexpr std::size_t kBlock = 16u << 20;
constexpr std::uintptr_t kHugePage = 2u << 20;

// Asks for huge pages over the whole 2 MB pages inside [start, start + bytes). Where the system
// gives none (transparent huge pages off), the pages stay small and the warm-up still works.
void AskForHugePages(volatile char* start, std::size_t bytes) {
    auto from = (reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1);
    auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kHugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
#endif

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
    // Taken here, on the main thread, so the blocks are the main thread's heap.
    struct Block {
        volatile char* start;
        std::size_t bytes;
    };
    std::vector<Block> blocks;
    for (std::size_t taken = 0; taken < bytes; taken += kBlock) {
        const std::size_t size = std::min(kBlock, bytes - taken);
        auto* start = static_cast<volatile char*>(std::malloc(size));
        if (!start) break;
        blocks.push_back({start, size});
    }
    if (blocks.empty()) return;
    // Blocks taken one after another from a young heap lie end to end: asked for as one span,
    // the huge pages also cover the joins. Otherwise each block asks for its own.
    auto end = [](const Block& b) { return reinterpret_cast<std::uintptr_t>(b.start) + b.bytes; };
    bool adjoining = true;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const auto start = reinterpret_cast<std::uintptr_t>(blocks[i].start);
        adjoining = adjoining && start >= end(blocks[i - 1]) && start - end(blocks[i - 1]) <= 64;
    }
    if (adjoining)
        AskForHugePages(blocks.front().start, end(blocks.back()) - reinterpret_cast<std::uintptr_t>(
                                                                       blocks.front().start));
    else
        for (const Block& block : blocks) AskForHugePages(block.start, block.bytes);
    w.worker = std::thread([blocks = std::move(blocks)] {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (const Block& block : blocks)
            for (std::size_t at = 0; at < block.bytes; at += page) block.start[at] = 0;
        for (const Block& block : blocks) std::free(const_cast<char*>(block.start));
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
