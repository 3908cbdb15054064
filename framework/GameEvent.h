// The event kinds of the game's event bus; the values index the bus's table.
#pragma once

#include <cstdint>

enum class GameEvent : int32_t {
    SelectTopping = 0,
    SpawnCakeItem = 1,
    OnDrag = 2,
    OnDown = 3,
    OnUp = 4,
    ChangeGameState = 5,
    SpawnText = 6,
    SelectColor = 7,
    Slider = 8,
    SpawnImage = 9,
    Tutorial = 10,
    SpawnCake = 11,
    ShowPopup = 12,
    HidePopup = 13,
    AdSdkInitialized = 14,
};

inline constexpr int kGameEventCount = 15;
