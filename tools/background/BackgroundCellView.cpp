// Filling one row of the background list.
#include "tools/background/BackgroundCellView.h"

namespace Game {

void BackgroundCellView::SetData(const std::vector<BackgroundSCData>& data, int startingIndex,
                                 Callback<int> onItemClick) {
    for (size_t j = 0; j < rowCellViews.size(); ++j) {
        BackgroundRowCellView* cell = rowCellViews[j].Get();
        if (!cell) continue;
        size_t at = static_cast<size_t>(startingIndex) + j;
        if (startingIndex >= 0 && at < data.size())
            cell->SetData(data[at], onItemClick);
        else
            cell->SetData(std::nullopt, {});
    }
}

}  // namespace Game
