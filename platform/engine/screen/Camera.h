// An orthographic world camera: it looks down -z from its node's position, shows
// OrthographicSize world units above and below its centre, and draws the sprites and world text
// whose object layer is in its culling mask. Screen points are pixels from the bottom-left.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {

enum class ECameraClearFlags { SolidColor = 0, Nothing = 1 };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size > 0.0001f ? size : 0.0001f; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }
    ECameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(ECameraClearFlags f) { clearFlags = f; }
    // One bit per object layer (bit n = layer n); every layer by default.
    unsigned CullingMask() const { return cullingMask; }
    void SetCullingMask(unsigned mask) { cullingMask = mask; }
    bool RendersLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
    }
    // Cameras draw from the lowest depth up.
    float Depth() const { return depth; }
    void SetDepth(float d) { depth = d; }

    // The pixel size it renders to: the screen, unless a capture has set a target size.
    Vector2 PixelSize() const;
    void SetTargetSize(Vector2 pixels) { targetSize = pixels; }
    void ClearTargetSize() { targetSize = {}; }
    float Aspect() const {
        Vector2 s = PixelSize();
        return s.y > 0 ? s.x / s.y : 1.0f;
    }
    // Pixels per world unit at the current pixel size.
    float PixelsPerUnit() const { return PixelSize().y / (2.0f * orthographicSize); }
    // The world rectangle in view.
    Rect ViewRect() const;

    // A screen point (pixels from the bottom-left; z = distance in front of the camera) to
    // world space, and back (z of the result = distance in front of the camera).
    Vector3 ScreenToWorldPoint(Vector3 pixels) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* Main();
    // Enabled cameras in drawing order (depth, then the order they were enabled).
    static std::vector<Camera*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    ECameraClearFlags clearFlags = ECameraClearFlags::SolidColor;
    unsigned cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    Vector2 targetSize;
};

}  // namespace Platform
