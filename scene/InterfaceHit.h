// Whether a screen point lies on the decoration scene's interface (a panel, the tab bar, a
// button): some element hit there sits on the interface layer. The touch router and the delete
// zone leave such points to the interface.
#pragma once

#include "platform/Math.h"

namespace Game {

bool IsOverInterface(Platform::Vector2 screenPoint);

}  // namespace Game
