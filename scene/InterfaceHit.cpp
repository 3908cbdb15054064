// The interface test shared by the touch router and the delete zone.
#include "scene/InterfaceHit.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "scene/IngameLayers.h"

namespace Game {

bool IsOverInterface(Platform::Vector2 screenPoint) {
    for (const auto& hit : Platform::EventSystem::RaycastAll(screenPoint))
        if (hit.object && hit.object->Layer() == kUILayer) return true;
    return false;
}

}  // namespace Game
