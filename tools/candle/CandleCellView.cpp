// Filling one row of the candle list.
#include "tools/candle/CandleCellView.h"

namespace Game {

void CandleCellView::SetData(const std::vector<CandleSCData>& data, int startingIndex,
                             Callback<int> onItemClick) {
    for (size_t j = 0; j < rowCellViews.size(); ++j) {
        ToppingRowCellView* cell = rowCellViews[j].Get();
        if (!cell) continue;
        size_t at = static_cast<size_t>(startingIndex) + j;
        if (startingIndex >= 0 && at < data.size())
            cell->SetData(static_cast<const ToppingSCData&>(data[at]), onItemClick);
        else
            cell->SetData(std::nullopt, {});
    }
}

}  // namespace Game
