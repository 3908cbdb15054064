// Listing a topping group and placing a tapped topping on the cake.
#include "tools/ToppingScrollManager.h"

#include <algorithm>

#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/Vibration.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"
#include "scene/ToppingItem.h"
#include "tools/CellRows.h"
#include "tools/RatePopupReference.h"
#include "tools/ToppingCellView.h"

namespace Game {

namespace {
constexpr float kItemScale = 0.5f;
}  // namespace

void ToppingScrollManager::Start() {
    if (scroller)
        scroller->SetDataSource(this);
    else
        Platform::Log::Warning("ToppingScrollManager: no list view; toppings cannot be shown");
    LoadData();
}

void ToppingScrollManager::SetGroup(const std::string& value) {
    group = value;
    LoadData();
}

void ToppingScrollManager::LoadData() {
    _data.clear();
    if (_dataSO) {
        for (const ToppingData* topping : _dataSO->Group(group))
            _data.emplace_back(topping->ID(), Platform::Sprites::Load(topping->Icon().Path()),
                               topping->BuyType(), DataMain::GetToppingData(topping->ID()));
    } else {
        Platform::Log::Warning("ToppingScrollManager: no topping catalogue; the list is empty");
    }
    _built = true;
    if (!scroller) return;
    scroller->Reload(false);
    if (DataMain::IsDoneTutorial(ETutorialPosition::ToppingItem)) scroller->SetVelocity({0, 20});
}

int ToppingScrollManager::NumberOfRows(Platform::ScrollList&) {
    return _built ? CellRowCount(_data.size(), numberOfCellsPerRow) : 0;
}

Platform::SceneObject* ToppingScrollManager::RowView(Platform::ScrollList& list, int row) {
    Platform::SceneObject* view =
        CellRowView(list, kRowReuseId, rowViewTemplate, row, numberOfCellsPerRow);
    if (!view) return nullptr;
    int start = row * std::max(1, numberOfCellsPerRow);
    if (auto* cells = view->GetComponent<ToppingCellView>())
        cells->SetData(_data, start, Callback<int>(this, &ToppingScrollManager::OnItemClick));
    else
        Platform::Log::Warning("ToppingScrollManager: row template '" + rowViewTemplate +
                               "' has no ToppingCellView");
    return view;
}

void ToppingScrollManager::OnItemClick(int id) {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        // The counters and the item list live in the scene's controller.
        Platform::Log::Error("ToppingScrollManager: no GameManager in the scene; nothing placed");
        return;
    }
    gm->SetGDone(true, false);
    Platform::Vibration::Vibrate(Platform::EHapticStrength::Medium);
    HandleFireBase::LogEventWithParameter(Consts::select_topping,
                                          {FirebaseParam(HandleFireBase::PARAM_ID, id)});

    auto found = std::find_if(_data.begin(), _data.end(),
                              [id](const ToppingSCData& d) { return d.ID() == id; });
    if (found == _data.end()) {
        // A tap from a cell filled for another group: nothing to place.
        Platform::Log::Warning("ToppingScrollManager: topping " + std::to_string(id) +
                               " is not in group '" + group + "'");
        return;
    }
    Messenger::Broadcast<int>(GameEvent::SelectTopping, id);

    ItemPlacement how;
    how.templateName = toppingTemplate;
    how.name = std::to_string(aa);
    how.scale = kItemScale;
    how.sparkleTemplate = spawnTemplate;
    how.sound = PAudioManager::objectclick;
    if (!gm->PlaceItem<ToppingItem>(how, found->Icon())) return;
    ++aa;

    // Past the rating point, the ad manager is asked for the "spawn_topping" interstitial
    // (counted, capped); it arrives with the advertising work.

    // The visit's first topping: its hand completes the first-topping step and brings up the
    // next tools.
    if (countTooping == 0 && tutorialTopping) tutorialTopping->Hide();
    ++countTooping;
    if (countTooping == kRatingTopping) OnRatingTopping();
}

void ToppingScrollManager::OnRatingTopping() {
    if (!DataMain::ShowRate()) {
        DataMain::SetShowRate(true);
        GameStatic::SetShowRate(true);
        // The flag is spent even when the remote switch skips the popup (never postponed).
        if (!FirebaseRemoteData::SHOW_RATE_OFF_COUNTRY()) {
            if (const RatePopupReference::Opener& open = RatePopupReference::Get())
                open();
            else
                Platform::Log::Info("ToppingScrollManager: no rating popup in this build");
        }
    }
    // The Text tab's hand, in every visit (it shows nothing once its step is done).
    if (TutorialHint* hint = textTabTutorial.Get()) {
        hint->GetObject().SetActive(true);
        hint->Show();
    }
}

}  // namespace Game
