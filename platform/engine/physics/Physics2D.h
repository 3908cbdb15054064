// 2D ray casts against every box hit area: which areas lie under a world point (or a screen
// point seen through a camera), filtered by a layer mask. Used to find what the player touched.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace Platform {

class BoxCollider2D;
class Camera;
class SceneObject;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;  // valid until the end of the frame it was returned in
    Vector2 point;                      // the world point tested
    SceneObject* Object() const;
};

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;

    // Every answering hit area containing the point whose object's layer is in the mask (bit
    // 1 << layer). Topmost first, as drawn: areas whose object has a SpriteRenderer come first,
    // by sorting layer, then sorting order, then enabling order, higher first; the others follow,
    // the most recently created first. The order is total, so it is the same on every call.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 worldPoint, int layerMask = kAllLayers);
    // The same through a camera: the screen point (pixels, bottom-left origin) becomes a world
    // point on the camera's view. No camera gives no hits.
    static std::vector<RaycastHit2D> RaycastAll(const Camera* camera, Vector2 screenPoint,
                                                int layerMask = kAllLayers);
    // The first of RaycastAll, or a hit with no collider.
    static RaycastHit2D Raycast(Vector2 worldPoint, int layerMask = kAllLayers);

    // Hit areas add themselves on creation and leave on destruction.
    static void Register(BoxCollider2D* collider);
    static void Unregister(BoxCollider2D* collider);
};

}  // namespace Platform
