// The grid's wave, its first-run tutorial events and the choice of a cake.
#include "home/GridItems.h"

#include "analytics/HandleFireBase.h"
#include "data/CakeDataSO.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/SceneTransition.h"
#include "framework/SceneTransitionHelper.h"
#include "home/HomeItem.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/PAudioManager.h"

namespace Game {

// Runs the grid once the scene is up: one endless sequence pulses the cards, and each card's
// handler leads a tap to OnItemClick, which stores the chosen id before it asks for the scene
// change. FillCake has to run before a tap, because it gives the items the ids they pass on.
// Construct and OnItemClick share the HomeCake tutorial flag: the start event is logged while it
// is unset, and the first accepted tap sets it.
void GridItems::Construct() {
    AutoScaleChild();
    if (!DataMain::IsDoneTutorial(ETutorialPosition::HomeCake))
        HandleFireBase::LogEventWithParameter(
            Consts::start_tutorial, {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, "HomeCake")});
}

void GridItems::AutoScaleChild() {
    // Ends an earlier wave first, or a second call would leave two sequences scaling the same
    // containers.
    sequence.Kill();
    Platform::Sequence* s = Platform::DOTween::Sequence();
    Platform::Ref<GridItems> self(this);
    for (size_t i = 0; i < itemList.size(); ++i) {
        HomeItem* item = itemList[i].Get();
        if (!item) continue;
        // Two yoyo loops of 0.5 s make a 1 s pulse, so neighbours overlap: item 0 runs from 0 to
        // 1.0 s, item 1 from 0.2 to 1.2 s. An empty slot still uses up its delay.
        if (item->container)
            s->Insert(static_cast<float>(i) * kStagger,
                      Platform::DOScale(*item->container, kPulseScale, kPulseTime)
                          ->SetEase(Platform::EEase::OutSine)
                          ->SetLoops(2, Platform::ELoopType::Yoyo));
        item->SetOnclick([self](int id) {
            if (self) self->OnItemClick(id);
        });
    }
    // Appended after the inserted pulses: with nine cards the last ends at 2.6 s and the wave
    // restarts at 3.1 s.
    s->AppendInterval(kPause);
    s->SetLoops(-1, Platform::ELoopType::Restart);
    s->SetLink(LifeToken());
    sequence = s;
}

void GridItems::OnItemClick(int id) {
    // A second tap while the cover closes does nothing: one load, one "select_cake".
    if (PFramework::SceneTransition::SceneChangeUnderWay()) return;
    // Tested before the flag is set below, so later taps log no second completion event.
    if (!DataMain::IsDoneTutorial(ETutorialPosition::HomeCake)) {
        DataMain::SetDoneTutorial(ETutorialPosition::HomeCake);
        HandleFireBase::LogEventWithParameter(
            Consts::complete_tutorial,
            {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, "HomeCake")});
    }
    if (tutorialHome) tutorialHome->Hide();
    PAudioManager::playSound(PAudioManager::objectclick);
    DataMain::SetDoneTutorial(ETutorialPosition::HomeCake);
    GameStatic::SetChoiseCakeID(id);
    HandleFireBase::LogEventWithParameter(Consts::select_cake,
                                          {FirebaseParam(HandleFireBase::PARAM_ID, id)});
    PFramework::SceneTransitionHelper::GoInAndLoad(PFramework::ESceneName::Ingame);
}

void GridItems::FillCake() {
    if (!cakeDataSO) return;
    const auto& cakes = cakeDataSO->CakeDataList();
    // Stops at the shorter list; items beyond the catalogue keep the id and picture they had.
    for (size_t i = 0; i < itemList.size() && i < cakes.size(); ++i) {
        HomeItem* item = itemList[i].Get();
        if (!item) continue;
        const CakeData& cake = cakes[i];
        item->SetID(cake.ID());
        Platform::SpritePtr picture = cake.HomeIcon().Sprite();
        // Height over width, so a 400x300 picture at cake width 200 becomes 200x150. Without a
        // usable picture the image is square.
        float aspect = picture && picture->pixelWidth > 0
                           ? static_cast<float>(picture->pixelHeight) / picture->pixelWidth
                           : 1.0f;
        item->SetImage(picture, {cake.Width(), cake.Width() * aspect});
    }
}

void GridItems::OnDestroy() {
    sequence.Kill();
}

}  // namespace Game
