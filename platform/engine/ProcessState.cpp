// The list of process-wide values to put back between games.
#include "platform/engine/ProcessState.h"

#include <algorithm>

namespace Platform {

std::vector<void (*)()>& ProcessState::Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

void ProcessState::Note(void (*reset)()) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ProcessState::ResetAll() {
    // A copy: a reset may note another value (a block read again while its neighbour resets).
    std::vector<void (*)()> resets = Resets();
    for (auto reset = resets.rbegin(); reset != resets.rend(); ++reset) (*reset)();
}

}  // namespace Platform
