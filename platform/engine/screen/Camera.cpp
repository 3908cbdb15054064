// Orthographic camera maths and the list of enabled cameras.
#include "platform/engine/screen/Camera.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Registry.h"
#include "platform/engine/screen/Screen.h"

namespace Platform {

namespace {
// Holds a raw pointer, so an entry must be gone before its camera is. The serial grows with each
// enabling and settles ties of depth.
struct CameraEntry {
    Camera* camera;
    long long serial;
};
std::vector<CameraEntry>& Entries() {
    static std::vector<CameraEntry> entries;
    return entries;
}
void RemoveEntry(Camera* c) {
    std::erase_if(Entries(), [c](const CameraEntry& e) { return e.camera == c; });
}
}  // namespace

Camera::~Camera() {
    // Repeats the removal in OnDisable, so the list cannot keep a destroyed camera even if that
    // hook did not run.
    RemoveEntry(this);
}

void Camera::OnEnable() {
    // Keeps one entry per camera; enabling again moves it to the back with a new serial.
    RemoveEntry(this);
    Entries().push_back({this, Registry<Camera>::NextSerial()});
}

void Camera::OnDisable() {
    RemoveEntry(this);
}

Vector2 Camera::PixelSize() const {
    if (targetSize.x > 0 && targetSize.y > 0) return targetSize;
    return Screen::Size();
}

Rect Camera::ViewRect() const {
    Vector3 p = GetNode().Position();
    // These are half extents: size 5 at aspect 0.5 gives w = 2.5, a view 5 wide and 10 high. The
    // node's rotation is not taken into account.
    float h = orthographicSize, w = orthographicSize * Aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 pixels) const {
    Vector2 size = PixelSize();
    // Size 5 on 1000 pixels of height gives 0.01, so a point 100 pixels right of the centre lies 1
    // unit along the camera's x axis. The same factor serves both axes.
    float units = 2.0f * orthographicSize / size.y;  // world units per pixel
    Vector3 offset{(pixels.x - size.x * 0.5f) * units, (pixels.y - size.y * 0.5f) * units,
                   pixels.z};
    return GetNode().Position() + GetNode().Rotation().Rotate(offset);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 size = PixelSize();
    float pixelsPerUnit = size.y / (2.0f * orthographicSize);
    // Undoes ScreenToWorldPoint in reverse order: position first, then rotation.
    Vector3 local = GetNode().Rotation().Inverse().Rotate(world - GetNode().Position());
    return {local.x * pixelsPerUnit + size.x * 0.5f, local.y * pixelsPerUnit + size.y * 0.5f,
            local.z};
}

std::vector<Camera*> Camera::All() {
    // Sorts a copy, because Main relies on Entries staying in enabling order.
    std::vector<CameraEntry> sorted = Entries();
    std::stable_sort(sorted.begin(), sorted.end(), [](const CameraEntry& a, const CameraEntry& b) {
        if (a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() < b.camera->Depth();
        return a.serial < b.serial;
    });
    std::vector<Camera*> out;
    for (auto& e : sorted)
        if (e.camera->IsActiveAndEnabled()) out.push_back(e.camera);
    return out;
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (auto& e : Entries()) {
        if (!e.camera->IsActiveAndEnabled()) continue;
        // A tagged camera wins even over one enabled earlier; depth plays no part.
        if (e.camera->GetObject().Tag() == kMainCameraTag) return e.camera;
        if (!first) first = e.camera;
    }
    return first;
}

}  // namespace Platform
