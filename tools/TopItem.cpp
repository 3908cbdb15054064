// State switching and its bookkeeping for the decoration screen's state buttons.
#include "tools/TopItem.h"

#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "framework/Messenger.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"

namespace Game {

void TopItem::CompleteTabStep(ETutorialPosition step) {
    Messenger::Broadcast<bool, ETutorialPosition>(GameEvent::Tutorial, false, step);
    DataMain::SetDoneTutorial(step);
}

void TopItem::OnClick() {
    switch (ingameState) {
        case EIngameState::Topping:
            CompleteTabStep(ETutorialPosition::ToppingTab);
            ShowInterIf();
            break;
        case EIngameState::Candle:
            CompleteTabStep(ETutorialPosition::AgeTab);
            ShowInterIf();
            break;
        case EIngameState::Text:
            CompleteTabStep(ETutorialPosition::TextTab);
            ShowInterIf();
            break;
        case EIngameState::LightUp:
            HandleFireBase::LogEventWithParameter(Consts::done, {});
            // With the rating point passed, the ad manager is asked for the "done" interstitial
            // (counted, capped); it arrives with the advertising work.
            break;
        case EIngameState::Background:
            // Marking an already done step leaves it done.
            CompleteTabStep(ETutorialPosition::BGTab);
            if (GameManager* gm = GameManager::Instance()) gm->SetGDone(true, true);
            ShowInterIf();
            break;
        default:
            break;
    }
    PAudioManager::playSound(PAudioManager::buttonclick);
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, ingameState);
    if (GameManager* gm = GameManager::Instance()) gm->SetCurrentGameState(ingameState);
}

void TopItem::ShowInterIf() {
    // Past the rating point (GameStatic::showRate), returning (2+ opens) and paid installs get
    // the "done" interstitial (counted, capped) from the ad manager, which arrives with the
    // advertising work.
}

}  // namespace Game
