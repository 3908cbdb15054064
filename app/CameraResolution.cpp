// Camera width fitting and the phone/tablet decision.
#include "app/CameraResolution.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Screen.h"

namespace Game {

float CameraResolution::DeviceTypeChecker::DiagonalInches(int width, int height, float dpi) {
    // An unknown density gives 0 inches, which TypeOf then treats as a phone. Otherwise 1080x1920
    // at 480 dpi is 2.25 by 4 inches, about 4.6 across.
    if (dpi <= 0) return 0;
    float w = static_cast<float>(width) / dpi, h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

ENUM_Device_Type CameraResolution::DeviceTypeChecker::TypeOf(int width, int height, float dpi) {
    int longSide = std::max(width, height), shortSide = std::min(width, height);
    // Integer division: the ratio is 1 while the long side is under twice the short one. 2048x1536
    // gives 1, 2400x1080 gives 2 and so stays a phone at any diagonal. A zero side gives 0, also a
    // phone.
    int ratio = shortSide > 0 ? longSide / shortSide : 0;
    return DiagonalInches(width, height, dpi) > 6.5f && ratio == 1 ? ENUM_Device_Type::Tablet
                                                                   : ENUM_Device_Type::Phone;
}

float CameraResolution::DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    return DiagonalInches(Platform::Screen::Width(), Platform::Screen::Height(),
                          Platform::Screen::Dpi());
}

ENUM_Device_Type CameraResolution::DeviceTypeChecker::GetDeviceType() {
    return TypeOf(Platform::Screen::Width(), Platform::Screen::Height(), Platform::Screen::Dpi());
}

void CameraResolution::Start() {
    // One frame later, once the screen size is settled.
    Invoke([this] { Calculator(); }, Platform::Time::DeltaTime());
}

void CameraResolution::Calculator() {
    Platform::Camera* camera = m_Camera.Get();
    if (!camera) return;
    if (DeviceTypeChecker::GetDeviceType() != ENUM_Device_Type::Phone) return;
    float aspect = camera->Aspect();
    if (aspect <= 0) return;
    // Visible width is height times aspect, so this keeps the width the design aspect would show:
    // at half that aspect the size doubles. It multiplies the current size, so a second run would
    // scale again; Start schedules it once.
    camera->SetOrthographicSize(camera->OrthographicSize() * kDesignAspect / aspect);
}

}  // namespace Game
