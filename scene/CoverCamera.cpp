// Scaling the background to cover the camera's view.
#include "scene/CoverCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace Game {

// The offset is added to the half view because the edge farthest from the picture's middle
// decides. A 10 x 20 picture, offset (1, 0) and half view (6, 5) need 1.4 across and 0.5 up; with
// minimum 1 the result is 1.4.
float CoverCamera::CoverScale(Platform::Vector2 picture, Platform::Vector2 offset,
                              Platform::Vector2 halfView, float minimum) {
    if (picture.x <= 0 || picture.y <= 0) return minimum;
    float across = 2 * (std::fabs(offset.x) + halfView.x) / picture.x;
    float up = 2 * (std::fabs(offset.y) + halfView.y) / picture.y;
    return std::max({minimum, across, up});
}

// Runs after the frame's ordinary updates, so camera moves made there are already included.
void CoverCamera::LateUpdate() {
    Platform::Camera* camera = Platform::Camera::Main();
    auto* renderer = GetComponent<Platform::SpriteRenderer>();
    if (!camera || !renderer || !renderer->Sprite()) return;
    Platform::Vector3 at = GetNode().Position();
    Platform::Vector3 eye = camera->GetNode().Position();
    // The orthographic size is half the view's height; times the aspect it gives half the width.
    float half = camera->OrthographicSize();
    float scale = CoverScale(renderer->Sprite()->WorldSize(), {eye.x - at.x, eye.y - at.y},
                             {half * camera->Aspect(), half}, minimumScale);
    if (GetNode().LocalScale().x != scale) GetNode().SetLocalScale({scale, scale, 1});
}

}  // namespace Game
