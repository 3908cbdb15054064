// Small readers of the camera's shape: its aspect, and whether the screen is taller than 9:16.
#pragma once

namespace Platform {
class Camera;
}

namespace Game {

class DeviceInfor {
public:
    // The camera's aspect (width ÷ height).
    static float Resolution(const Platform::Camera& camera);
    // True when that aspect is below 9:16; logs "cam.aspect: " with the aspect.
    static bool IsLargeDevice(const Platform::Camera& camera);
};

}  // namespace Game
