// The pictures of finished cakes: asks the scene's capture component for one and, whenever its
// file is written, adds its path to DataMain's screenshot list, wherever the player is by then
// (a picture written after the player left the scene is still listed). The path is added once.
#pragma once

#include <string>

namespace Platform {
class SceneCapture;
}

namespace Game {

class CapturedCakes {
public:
    // Requests the picture; returns its path relative to the data folder, or "" when the
    // capture could not start (logged; nothing will be listed).
    static std::string Capture(Platform::SceneCapture& capture);
    // Whether `path` is a cake picture requested in this run.
    static bool IsRequested(const std::string& path);
    // Forgets the requests and stops listening (tests).
    static void Reset();
};

}  // namespace Game
