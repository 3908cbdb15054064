// Owns the decoration screen's background picture behind the cake: shows the background the
// player chose from the background catalogue and logs the choice. The choice lasts as long as
// the screen; each visit starts with the picture the scene sets.
#pragma once

#include <memory>

#include "data/ToppingDataSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace Game {

class ButtonChangeBG : public Platform::Component {
public:
    // Shows the first background of `bgSO` with that id (an unknown id leaves the picture as it
    // was) and logs "change_background" with the id, or with 0 for an id at or past the end of
    // the registry's background list.
    void ChangeBG(int id);
    int Current() const { return current; }

    // Scene data.
    Platform::Ref<Platform::SpriteRenderer> bg;
    std::shared_ptr<const ToppingDataSO> bgSO;

    int current = 0;  // the last chosen id, as logged
};

}  // namespace Game
