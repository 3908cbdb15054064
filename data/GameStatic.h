// Values that live for the process and pass between scenes: the chosen cake, the last colours
// chosen for text and drawing, and the in-memory copy of the rating flag. Not saved; every
// launch starts from the initial values.
#pragma once

#include <cstdint>

#include "platform/engine/ProcessState.h"

namespace Game {

class GameStatic {
public:
    static inline std::int32_t choiseCakeID = 1;
    static inline std::int32_t currentTextColor = 0;
    static inline std::int32_t currentDrawColor = 0;
    static inline bool showRate = false;

    static std::int32_t ChoiseCakeID() { return choiseCakeID; }
    static void SetChoiseCakeID(std::int32_t value) { choiseCakeID = value; }
    static std::int32_t CurrentTextColor() { return currentTextColor; }
    static void SetCurrentTextColor(std::int32_t value) { currentTextColor = value; }
    static std::int32_t CurrentDrawColor() { return currentDrawColor; }
    static void SetCurrentDrawColor(std::int32_t value) { currentDrawColor = value; }
    static bool ShowRate() { return showRate; }
    static void SetShowRate(bool value) { showRate = value; }

    // Back to the initial values (the test harness, directly or through ProcessState).
    static void Reset() {
        choiseCakeID = 1;
        currentTextColor = 0;
        currentDrawColor = 0;
        showRate = false;
    }

private:
    // Every game in the process starts from the initial values.
    static inline const bool noted = (Platform::ProcessState::Note(&GameStatic::Reset), true);
};

}  // namespace Game
