// The candle panel: lists every decorative candle of the catalogue in rows of a fixed number of
// cells (it is the data source of a recycled list) and places a candle on the cake, with its
// flame on its wick, when one is tapped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CandleDataSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ScrollList.h"
#include "tools/candle/CandleSCData.h"

namespace Game {

class CandleItem;

class CandleScrollManager : public Platform::Component, public Platform::IScrollListDataSource {
public:
    static constexpr float kRowHeight = 160;
    static constexpr const char* kRowReuseId = "CandleCellView";
    // A placed candle's own scale (a topping stands at 0.5).
    static constexpr float kItemScale = 0.15f;

    // Rebuilds the list from the catalogue, back at its start.
    void LoadData();
    // Places the candle at list position `id` (a candle's id is its catalogue position). The
    // advertisement badge only informs: every candle is placed at once.
    void OnItemClick(int id);

    // The list's data source.
    int NumberOfRows(Platform::ScrollList& list) override;
    float RowSize(Platform::ScrollList& list, int row) override { return kRowHeight; }
    Platform::SceneObject* RowView(Platform::ScrollList& list, int row) override;

    // Scene data.
    std::string spawnTemplate;  // pool template of the short effect where a candle lands
    std::shared_ptr<const CandleDataSO> dataSO;
    Platform::Ref<Platform::ScrollList> scroller;
    std::string rowViewTemplate;  // template of one row (a CandleCellView)
    int numberOfCellsPerRow = 5;
    std::string candleTemplate;  // pool template of a placed CandleItem

    // Code state.
    std::vector<CandleSCData> data;
    bool built = false;  // a list has been built (until then the list has no rows)

protected:
    void Start() override;
};

}  // namespace Game
