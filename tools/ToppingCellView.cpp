// Filling one row of topping cells.
#include "tools/ToppingCellView.h"

namespace Game {

void ToppingCellView::SetData(const std::vector<ToppingSCData>& data, int startingIndex,
                              Callback<int> onItemClick) {
    for (size_t j = 0; j < rowCellViews.size(); ++j) {
        if (!rowCellViews[j]) continue;
        long long index = static_cast<long long>(startingIndex) + static_cast<long long>(j);
        if (index >= 0 && index < static_cast<long long>(data.size()))
            rowCellViews[j]->SetData(data[static_cast<size_t>(index)], onItemClick);
        else
            rowCellViews[j]->SetData(std::nullopt, onItemClick);
    }
}

}  // namespace Game
