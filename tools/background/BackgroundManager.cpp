// Listing the backgrounds and choosing one.
#include "tools/background/BackgroundManager.h"

#include <algorithm>

#include "ads/AdsReferences.h"
#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "platform/engine/Log.h"
#include "scene/PAudioManager.h"
#include "tools/CellRows.h"
#include "tools/background/BackgroundCellView.h"
#include "tools/background/ButtonChangeBG.h"

namespace Game {

// Start connects the list view and loads the catalogue into _data; the list then asks NumberOfRows
// and RowView for its content, and each filled row carries OnItemClick as its callback. A tap
// comes back with the background's id, which goes to the changer before the tutorial and the
// interstitial are dealt with.
void BackgroundManager::Start() {
    // The data source is set before LoadData, which already reloads the list.
    if (scroller)
        scroller->SetDataSource(this);
    else
        Platform::Log::Warning("BackgroundManager: no list view; backgrounds cannot be shown");
    LoadData();
}

void BackgroundManager::LoadData() {
    _data.clear();
    if (_dataSO) {
        for (const ToppingData& background : _dataSO->ToppingDataList())
            _data.emplace_back(background.ID(), background.Icon().Sprite(), true);
    } else {
        Platform::Log::Warning("BackgroundManager: no background catalogue; the list is empty");
    }
    // Set before Reload because NumberOfRows reports 0 until then.
    _built = true;
    if (!scroller) return;
    scroller->Reload(false);
    scroller->SetVelocity({0, 20});
}

int BackgroundManager::NumberOfRows(Platform::ScrollList&) {
    return _built ? CellRowCount(_data.size(), numberOfCellsPerRow) : 0;
}

Platform::SceneObject* BackgroundManager::RowView(Platform::ScrollList& list, int row) {
    Platform::SceneObject* view =
        CellRowView(list, kRowReuseId, rowViewTemplate, row, numberOfCellsPerRow);
    if (!view) return nullptr;
    // With five cells per row, row 2 starts at index 10; a count below 1 is treated as 1, so rows
    // still advance through the data.
    int start = row * std::max(1, numberOfCellsPerRow);
    // A row lacking the component is still returned, just not filled.
    if (auto* cells = view->GetComponent<BackgroundCellView>())
        cells->SetData(_data, start, Callback<int>(this, &BackgroundManager::OnItemClick));
    else
        Platform::Log::Warning("BackgroundManager: row template '" + rowViewTemplate +
                               "' has no BackgroundCellView");
    return view;
}

void BackgroundManager::OnItemClick(int id) {
    PAudioManager::playSound(PAudioManager::objectclick);
    if (buttonChangeBG)
        buttonChangeBG->ChangeBG(id);
    else
        Platform::Log::Warning("BackgroundManager: no background to change");

    // The list's hand completes the step with its report; without one the panel reports it.
    if (tutorialBackground)
        tutorialBackground->Hide();
    else if (!DataMain::IsDoneTutorial(ETutorialPosition::BGItem))
        HandleFireBase::LogEventWithParameter(
            Consts::complete_tutorial,
            {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, ToString(ETutorialPosition::BGItem))});
    // Marked after the check above, which would otherwise find the step done and skip the report
    // on the first pick. Later picks mark it again.
    DataMain::SetDoneTutorial(ETutorialPosition::BGItem);
    if (tutorialDone) tutorialDone->Show();

    // Asked for last, once the new background and the tutorial are settled, and only past the
    // rating point and with an ad manager present.
    if (GameStatic::ShowRate())
        if (IAdsManager* ads = AdsReferences::Ads()) ads->ShowInterstitial("bg_click", true, false);
}

}  // namespace Game
