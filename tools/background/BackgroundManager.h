// The background panel: lists every background of the catalogue in rows of a fixed number of
// cells (it is the data source of a recycled list) and, when one is tapped, puts it behind the
// cake. The first pick completes the background step of the first-run tutorial, which then
// points at Done.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ToppingDataSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ScrollList.h"
#include "tools/TutorialHint.h"
#include "tools/background/BackgroundSCData.h"

namespace Game {

class ButtonChangeBG;

class BackgroundManager : public Platform::Component, public Platform::IScrollListDataSource {
public:
    static constexpr float kRowHeight = 260;
    static constexpr const char* kRowReuseId = "BackgroundCellView";

    // Rebuilds the list from the catalogue (every background unlocked), back at its start, with
    // the small upward nudge that shows it scrolls.
    void LoadData();
    // Shows the background with that id behind the cake and completes the tutorial step.
    void OnItemClick(int id);

    // The list's data source.
    int NumberOfRows(Platform::ScrollList& list) override;
    float RowSize(Platform::ScrollList& list, int row) override { return kRowHeight; }
    Platform::SceneObject* RowView(Platform::ScrollList& list, int row) override;

    // Scene data.
    std::shared_ptr<const ToppingDataSO> _dataSO;
    Platform::Ref<Platform::ScrollList> scroller;
    std::string rowViewTemplate;  // template of one row (a BackgroundCellView)
    int numberOfCellsPerRow = 5;
    Platform::Ref<ButtonChangeBG> buttonChangeBG;
    // The hands at Done and on the list (none when the scene has no tutorial).
    Platform::Ref<TutorialHint> tutorialDone;
    Platform::Ref<TutorialHint> tutorialBackground;

    // Code state.
    std::vector<BackgroundSCData> _data;
    bool _built = false;  // a list has been built (until then the list has no rows)

protected:
    void Start() override;
};

}  // namespace Game
