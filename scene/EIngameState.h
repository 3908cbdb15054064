// The states of the decoration scene: which tool is in use, or which step of the celebration.
// A change is announced on the bus (GameEvent::ChangeGameState, payload EIngameState) before it is
// stored in GameManager, so listeners still read the previous state while they run.
#pragma once

#include <cstdint>

namespace Game {

enum class EIngameState : int32_t {
    None = 0,
    Topping = 1,
    Candle = 2,
    Text = 3,
    Draw = 4,
    Upload = 5,
    Finish = 6,
    LightUp = 7,
    LightOff = 8,
    Background = 9,
};

// The enumerator's name ("Topping"), as analytics parameters send it; "Unknown" otherwise.
const char* ToString(EIngameState state);
// The same, under the name analytics parameters look up for enum values.
inline const char* EnumName(EIngameState state) {
    return ToString(state);
}

}  // namespace Game
