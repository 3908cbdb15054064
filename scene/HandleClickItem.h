// The touch router for things placed in the world: on each bus pointer event it finds the hit
// areas under the pointer (on layerMask), sorts them topmost first, and hands the press to the
// first one that implements IInputCallback2. Presses over the interface are left to the interface.
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/Physics2D.h"
#include "scene/IInputCallback.h"

namespace Platform {
class Camera;
}

namespace Game {

class HandleClickItem : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.HandleClickItem";
    // Scene data.
    int layerMask = Platform::Physics2D::kAllLayers;  // bit (1 << layer) per hit layer
    Platform::Ref<Platform::SceneObject> delIcon;

    // Code state.
    Platform::Ref<Platform::Camera> cam;  // the main camera, taken on the first frame
    bool downing = false;
    // The object whose component took the routed press, until a release ends it.
    Platform::Ref<Platform::SceneObject> pressed;

    void AddListener() override;
    void RemoveListener() override;
    void OnDown(Platform::Vector3 pos);
    void OnUp(Platform::Vector3 pos);
    void OnDrag(Platform::Vector3 pos);

    // Whether the present pointer position lies on an interface element (layer 5).
    bool IsPointerOverInterface() const;
    // Topmost first: negative when r1 lies above r2, positive when below, 0 when equal.
    static int RaycastResultCompare(const Platform::RaycastHit2D& r1,
                                    const Platform::RaycastHit2D& r2);

protected:
    void Start() override;

private:
    // The answering components under the screen point, topmost first.
    std::vector<IInputCallback2*> HitTest(Platform::Vector3 pos) const;
    // Gives the release to the pressed object's component (if it is still there) and hides the
    // delete hint.
    void EndPress();
};

}  // namespace Game
