// The shared part of the decoration panels that list their items in rows of a fixed number of
// cells on a recycled list: how many rows the items fill, and the view of one row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/Callback.h"

#include "platform/engine/ui/ScrollList.h"

namespace Game {

// Rows needed for `cells` items at `perRow` a row (at least one a row).
int CellRowCount(size_t cells, int perRow);

// The view of `row`: one the list gives back for reuse under `reuseId`, else a new one from
// `rowTemplate` marked with that id; named after the cells it shows. Null when the template
// cannot be made.
Platform::SceneObject* CellRowView(Platform::ScrollList& list, const char* reuseId,
                                   const std::string& rowTemplate, int row, int perRow);

// Fills one row's cells: cell j shows items[startingIndex + j], or nothing (and takes no taps)
// when that is past the end. `cells` holds references to cell views with
// SetData(std::optional<Data>, Callback<int>), where an item converts to Data.
template <class Cells, class Item>
void FillCellRow(Cells& cells, const std::vector<Item>& items, int startingIndex,
                 const Callback<int>& onItemClick) {
    for (size_t j = 0; j < cells.size(); ++j) {
        auto* cell = cells[j].Get();
        if (!cell) continue;
        size_t at = static_cast<size_t>(startingIndex) + j;
        if (startingIndex >= 0 && at < items.size())
            cell->SetData(items[at], onItemClick);
        else
            cell->SetData(std::nullopt, {});
    }
}

}  // namespace Game
