// The shared part of the decoration panels that list their items in rows of a fixed number of
// cells on a recycled list: how many rows the items fill, and the view of one row.
#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/ui/ScrollList.h"

namespace Game {

// Rows needed for `cells` items at `perRow` a row (at least one a row).
int CellRowCount(size_t cells, int perRow);

// The view of `row`: one the list gives back for reuse under `reuseId`, else a new one from
// `rowTemplate` marked with that id; named after the cells it shows. Null when the template
// cannot be made.
Platform::SceneObject* CellRowView(Platform::ScrollList& list, const char* reuseId,
                                   const std::string& rowTemplate, int row, int perRow);

}  // namespace Game
