// Changing the decoration screen's background.
#include "tools/background/ButtonChangeBG.h"

#include <string>

#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/SpriteFactorySO.h"
#include "platform/engine/Log.h"

namespace Game {

// Swaps the picture, then logs, so the event goes out even when the id is not in the catalogue or
// no renderer is bound. The lookup uses the id as passed, while the event carries current: with 12
// listed backgrounds, 11 is logged as 11 and 12 as 0.
void ButtonChangeBG::ChangeBG(int id) {
    current = id;
    if (id >= static_cast<int>(SpriteFactorySO::BGList().size())) current = 0;
    const ToppingData* record = bgSO ? bgSO->Find(id) : nullptr;
    if (!record) {
        Platform::Log::Warning("ButtonChangeBG: no background " + std::to_string(id) +
                               " in the catalogue; the background stays");
    } else if (!bg) {
        Platform::Log::Warning("ButtonChangeBG: no background picture to change");
    } else {
        bg->SetSprite(record->Icon().Sprite());
    }
    HandleFireBase::LogEventWithParameter(Consts::change_background,
                                          {FirebaseParam(HandleFireBase::PARAM_ID, current)});
}

}  // namespace Game
