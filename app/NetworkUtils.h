// The device's network screens, opened from the game.
#pragma once

namespace Game {

class NetworkUtils {
public:
    // Opens the device's Wi-Fi settings over the game. False when the device has no such screen
    // or refused the request; the caller decides what to say.
    static bool OpenSettings();
};

}  // namespace Game
