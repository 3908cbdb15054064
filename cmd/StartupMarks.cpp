// Start-up marks on stdout.
#include "cmd/StartupMarks.h"

#include <cstdio>

namespace CakeDay::StartupMarks {

namespace {
bool g_enabled = false;
}

void Enable() {
    g_enabled = true;
}

bool Enabled() {
    return g_enabled;
}

void Mark(const char* step) {
    if (!g_enabled) return;
    std::printf("startup: %s\n", step);
    // Stdout into a pipe is usually block-buffered, so without the flush a reader would get the
    // marks late, together.
    std::fflush(stdout);
}

}  // namespace CakeDay::StartupMarks
