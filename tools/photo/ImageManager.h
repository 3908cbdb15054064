// Marks the Upload state's panel; it has no behaviour of its own (the upload button calls
// ImageUtils).
#pragma once

#include "platform/engine/Component.h"

namespace Game {

class ImageManager : public Platform::Component {};

}  // namespace Game
