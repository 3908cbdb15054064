// Filling one row of the candle list.
#include "tools/candle/CandleCellView.h"

#include "tools/CellRows.h"

namespace Game {

void CandleCellView::SetData(const std::vector<CandleSCData>& data, int startingIndex,
                             Callback<int> onItemClick) {
    FillCellRow(rowCellViews, data, startingIndex, onItemClick);
}

}  // namespace Game
