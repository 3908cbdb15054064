// Camera shape readers.
#include "app/DeviceInfor.h"

#include <string>

#include "app/CameraResolution.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Camera.h"

namespace Game {

// Reads the aspect from the camera passed in and compares it with the design aspect.
float DeviceInfor::Resolution(const Platform::Camera& camera) {
    return camera.Aspect();
}

bool DeviceInfor::IsLargeDevice(const Platform::Camera& camera) {
    float aspect = Resolution(camera);
    Platform::Log::Info("cam.aspect: " + std::to_string(aspect));
    // 1080×2400 gives 0.45 and true; exactly 9:16 gives false.
    return aspect < CameraResolution::kDesignAspect;
}

}  // namespace Game
