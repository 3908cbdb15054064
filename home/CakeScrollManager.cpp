// The catalogue list of the home screen.
#include "home/CakeScrollManager.h"

#include <algorithm>

#include "data/CakeDataSO.h"
#include "data/GameConfigSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

void CakeRowCellView::SetData(const CakeData* cake) {
    // The cell borrows this pointer and does not own the cake. RowView passes elements of the
    // manager's _data, so the pointer is good only until that vector is replaced.
    cakeData = cake;
    if (container) container->Object().SetActive(cake != nullptr);
    // An empty cell keeps its previous sprite and any running pulse under the inactive container;
    // a later cake replaces the sprite and reuses the tween.
    if (!cake) return;
    if (icon) icon->SetSprite(cake->HomeIcon().Sprite());
    // The pulse starts once per cell.
    if (!tween && body)
        tween = Platform::DOScale(*body, GameConfigSO::HomeCakeScale(),
                                  GameConfigSO::HomeCakeScaleTime())
                    ->SetEase(Platform::EEase::OutBack)
                    ->SetLoops(-1, Platform::ELoopType::Yoyo);
}

void CakeCellView::SetData(const std::vector<CakeData>& data, int startingIndex) {
    for (size_t j = 0; j < rowCellViews.size(); ++j) {
        CakeRowCellView* cell = rowCellViews[j].Get();
        if (!cell) continue;
        size_t at = static_cast<size_t>(startingIndex) + j;
        // Slots past the end of the catalogue get null, which hides them, so a partly filled last
        // row shows no leftovers.
        cell->SetData(at < data.size() ? &data[at] : nullptr);
    }
}

void CakeScrollManager::Start() {
    // The source is set before LoadData, whose Reload needs it to ask for rows.
    if (scroller) scroller->SetDataSource(this);
    LoadData();
}

void CakeScrollManager::LoadData() {
    // Takes its own copy of the list, or an empty one without a catalogue. The data and the built
    // flag must be in place before Reload, since NumberOfRows reports 0 until then.
    _data = cakeDataSO ? cakeDataSO->CakeDataList() : std::vector<CakeData>{};
    built = true;
    if (scroller) scroller->Reload();
}

int CakeScrollManager::NumberOfRows(Platform::ScrollList&) {
    if (!built || numberOfCellsPerRow <= 0) return 0;
    int n = static_cast<int>(_data.size());
    // Rounds up so that a partial row counts: 7 cakes at 3 per row give (7 + 2) / 3 = 3 rows.
    return (n + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Platform::SceneObject* CakeScrollManager::RowView(Platform::ScrollList& list, int row) {
    // A recycled row is preferred, and a new one is built only when there is none; either way
    // SetData below rebinds its cells.
    Platform::SceneObject* view = list.DequeueRow();
    if (!view) view = Platform::Templates::Instantiate(rowViewTemplate, list.Content());
    if (!view) return nullptr;
    int first = row * numberOfCellsPerRow;
    // Limits the last index to the data: with 7 cakes at 3 per row, row 2 is named "Cell 6 to 6".
    int last = std::min(first + numberOfCellsPerRow, static_cast<int>(_data.size())) - 1;
    view->SetName("Cell " + std::to_string(first) + " to " + std::to_string(last));
    if (auto* cells = view->GetComponent<CakeCellView>()) cells->SetData(_data, first);
    return view;
}

}  // namespace Game
