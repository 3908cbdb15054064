/*
 * Groups cells into list rows: one function counts the rows, the other supplies a row's view,
 * reusing a pooled one before building from the template, and both treat a perRow below 1 as 1.
 */
#include "tools/CellRows.h"

#include <algorithm>

#include "platform/engine/Templates.h"

namespace Game {

int CellRowCount(size_t cells, int perRow) {
    size_t each = static_cast<size_t>(std::max(1, perRow));
    // Rounds up: 10 cells at 4 per row give 13 / 4 = 3 rows.
    return static_cast<int>((cells + each - 1) / each);
}

Platform::SceneObject* CellRowView(Platform::ScrollList& list, const char* reuseId,
                                   const std::string& rowTemplate, int row, int perRow) {
    Platform::SceneObject* view = list.DequeueRow(reuseId);
    if (!view) {
        view = Platform::Templates::Instantiate(rowTemplate, list.Content());
        if (!view) return nullptr;
        auto* marker = view->GetComponent<Platform::ScrollListRow>();
        if (!marker) marker = &view->AddComponent<Platform::ScrollListRow>();
        marker->reuseId = reuseId;
    }
    int each = std::max(1, perRow);
    int start = row * each;
    view->SetName("Cell " + std::to_string(start) + " to " + std::to_string(start + each - 1));
    return view;
}

}  // namespace Game
