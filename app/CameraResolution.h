// Keeps the world camera's visible width on phones whose screens are not 9:16: one frame after
// it starts, the camera's orthographic size is scaled so that it shows the same world width as
// on a 9:16 screen (more or less height). Tablets keep the camera as it is. DeviceTypeChecker
// tells the two apart from the screen's pixel size and dots per inch.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Camera;
}

namespace Game {

enum class ENUM_Device_Type : std::int32_t { Tablet = 0, Phone = 1 };

class CameraResolution : public Platform::Component {
public:
    // The aspect (width ÷ height) the game is laid out for.
    static constexpr float kDesignAspect = 0.5625f;

    class DeviceTypeChecker {
    public:
        // √((w ÷ dpi)² + (h ÷ dpi)²) of the screen, inches.
        static float DeviceDiagonalSizeInInches();
        // A tablet is over 6.5 inches with a long÷short side ratio of 1 in integer division.
        static ENUM_Device_Type GetDeviceType();
        // The same rules for a given screen (what the two above apply to the device's).
        static float DiagonalInches(int width, int height, float dpi);
        static ENUM_Device_Type TypeOf(int width, int height, float dpi);
    };

    // The camera to adjust (orthographic); set in the scene data.
    Platform::Ref<Platform::Camera> m_Camera;

    // The adjustment itself; run once, one frame after the first frame.
    void Calculator();

protected:
    void Start() override;
};

}  // namespace Game
