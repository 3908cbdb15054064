// The topping panel: lists the toppings of the chosen group in rows of a fixed number of cells
// (it is the data source of a recycled list) and places a topping on the cake when one is
// tapped. It also drives two first-run moments at the third topping of a visit: the one-time
// request to rate the game and the text-tab hint.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ToppingDataSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ScrollList.h"
#include "tools/ToppingSCData.h"
#include "tools/TutorialHint.h"

namespace Game {

class ToppingScrollManager : public Platform::Component, public Platform::IScrollListDataSource {
public:
    static constexpr float kRowHeight = 160;
    static constexpr const char* kRowReuseId = "ToppingCellView";
    // The toppings placed in a visit at which the rating request and the text-tab hint come.
    static constexpr int kRatingTopping = 3;

    // Rebuilds the list for the current group, back at its start. Once the player is past the
    // first-topping tutorial the list gets a small upward nudge that shows it scrolls.
    void LoadData();
    const std::string& Group() const { return group; }
    void SetGroup(const std::string& value);
    // Places the topping with that catalogue id on the cake. Every topping is placed at once,
    // whatever its buy type: the advertisement badge only informs.
    void OnItemClick(int id);

    // The list's data source.
    int NumberOfRows(Platform::ScrollList& list) override;
    float RowSize(Platform::ScrollList& list, int row) override { return kRowHeight; }
    Platform::SceneObject* RowView(Platform::ScrollList& list, int row) override;

    // Scene data.
    std::string spawnTemplate;  // pool template of the short effect where a topping lands
    std::shared_ptr<const ToppingDataSO> _dataSO;
    Platform::Ref<Platform::ScrollList> scroller;
    std::string rowViewTemplate;  // template of one row (a ToppingCellView)
    int numberOfCellsPerRow = 5;
    std::string toppingTemplate;  // pool template of a placed ToppingItem
    // The first-topping hand and the Text tab's hand (none when the scene has no tutorial).
    Platform::Ref<TutorialHint> tutorialTopping;
    Platform::Ref<TutorialHint> textTabTutorial;

    // Code state.
    std::string group = "0";
    int countTooping = 0;
    std::vector<ToppingSCData> _data;
    bool _built = false;  // a list has been built (until then the list has no rows)
    int aa = 0;           // names the placed toppings "0", "1", ...

protected:
    void Start() override;

private:
    // The third topping of a visit: the one-time rating point, then the text-tab hint.
    void OnRatingTopping();
};

}  // namespace Game
