// The engine's set-up of the frame services every game runs, attached to one engine in this order
// within its input phase (after whatever was attached before, such as the display's event pump):
//   1. the input state (InputSystem) applies what the backends fed since the last frame;
//   2. the interface event system (EventSystem) delivers presses, releases, clicks and drags
//      from that state to the topmost control.
// cmd calls it once the display is open, TestGame when it makes its engine; nothing attaches
// itself on first use or from a static initialiser.
#pragma once

namespace Platform {

class Engine;

void AttachFrameServices(Engine& engine);

}  // namespace Platform
