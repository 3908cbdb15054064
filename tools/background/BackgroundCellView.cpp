// Filling one row of the background list.
#include "tools/background/BackgroundCellView.h"

#include "tools/CellRows.h"

namespace Game {

void BackgroundCellView::SetData(const std::vector<BackgroundSCData>& data, int startingIndex,
                                 Callback<int> onItemClick) {
    FillCellRow(rowCellViews, data, startingIndex, onItemClick);
}

}  // namespace Game
