// The frame services' order of attachment.
#include "platform/engine/ui/FrameServices.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform {

void AttachFrameServices(Engine& engine) {
    InputSystem::Attach(engine);
    EventSystem::Attach(engine);
}

}  // namespace Platform
