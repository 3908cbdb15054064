// The first-run tutorial's steps; their done flags are saved in DataMain, keyed by these stable
// values.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

enum class ETutorialPosition : std::int32_t {
    HomeCake = 0,
    ToppingItem = 1,
    AgeTab = 2,
    AdjustAge = 3,
    TextTab = 4,
    TextItem = 5,
    BGTab = 6,
    BGItem = 7,
    LightOn = 8,
    LightOff = 9,
    ButtonDone = 10,
    BackToHome = 11,
    ToppingTab = 12,
    DrawTopping = 13,
};

// The step's name ("TextTab"), as analytics reports it; the number for a value without a name.
std::string ToString(ETutorialPosition position);

}  // namespace Game
