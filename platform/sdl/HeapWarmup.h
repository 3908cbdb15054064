// Readies the main thread's heap for what the GL driver takes while a window's start makes its
// first frame. A software GL driver's first context, its window buffers and the first frame's
// textures are large blocks of fresh memory, and the first touch of every page is a fault the
// kernel serves by zeroing a page (on a virtual machine, often 1-2 ms a megabyte). Here the main
// thread reserves a few blocks from its heap, a worker thread touches every page of them and
// gives them back, and the driver's allocations on the main thread then reuse pages that are
// already there. The blocks ask for transparent huge pages: one fault then brings in 2 MB
// (where the system allows them only on request, as Debian's default does), so the worker is
// done in a few milliseconds instead of tens, and the blocks can be large enough for the first
// frame's textures too.
#pragma once

// For the blocks to stay in the heap once given back, blocks of up to 32 MB are taken from the
// heap rather than mapped on their own, and up to 64 MB of free heap is kept rather than handed
// back to the system: the largest values glibc's own adjustment of these thresholds reaches, set
// at once (any other C library: nothing is done).

#include <cstddef>

namespace Platform::Sdl {

class HeapWarmup {
public:
    // Call on the main thread, before threads that load libraries start (the worker must be
    // made before them; see GlDriverWarmup). A second Begin is ignored.
    static void Begin(std::size_t bytes);
    // Waits for the worker (normally long done). Call once the first frame is presented.
    static void End();
};

}  // namespace Platform::Sdl
