// Values that live for the whole process and that a launch starts from: the live saved blocks,
// the per-launch statics, the lifecycle listeners. Each notes how to go back to its launch value
// (once, when it first holds state), so a second game made in the same process (the test
// harness runs many) starts as a fresh launch does instead of inheriting the last game's state.
#pragma once

#include <vector>

namespace Platform {

class ProcessState {
public:
    // Puts every noted value back to its launch value, the last noted first.
    static void ResetAll();
    // Notes how one value goes back; noting the same function again changes nothing.
    static void Note(void (*reset)());

private:
    static std::vector<void (*)()>& Resets();
};

}  // namespace Platform
