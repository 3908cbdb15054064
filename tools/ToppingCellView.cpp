// Filling one row of topping cells.
#include "tools/ToppingCellView.h"

#include "tools/CellRows.h"

namespace Game {

void ToppingCellView::SetData(const std::vector<ToppingSCData>& data, int startingIndex,
                              Callback<int> onItemClick) {
    FillCellRow(rowCellViews, data, startingIndex, onItemClick);
}

}  // namespace Game
