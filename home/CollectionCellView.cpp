// Filling the collection's rows and cells.
#include "home/CollectionCellView.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"

namespace Game {

void CollectionRowCellView::SetData(std::shared_ptr<const CollectionSCData> data, int index) {
    // The cell shares ownership of the picture's data. Data and index are stored before the early
    // return, so the buttons report the new position even when there is no icon to fill.
    collectionSCData = std::move(data);
    dtIndex = index;
    if (container) container->Object().SetActive(collectionSCData != nullptr);
    if (!collectionSCData || !imgIcon) return;
    imgIcon->SetSprite(collectionSCData->Sprite());
    // An unreadable file gives an empty image, not a white box.
    imgIcon->SetEnabled(collectionSCData->Sprite() != nullptr);
}

void CollectionCellView::SetData(const std::vector<std::shared_ptr<CollectionSCData>>& data,
                                 int startingIndex, bool nativeAdsOn,
                                 const std::function<void(int)>& onShare,
                                 const std::function<void(int)>& onSave,
                                 const std::function<void(int)>& onDelete) {
    bool adRow = nativeAdsOn && startingIndex == 0;
    // Both containers are set on each call, so a view filled again for another position switches
    // cleanly between ad and pictures.
    if (adsContainer) adsContainer->Object().SetActive(adRow);
    if (otherContainer) otherContainer->Object().SetActive(!adRow);
    for (size_t j = 0; j < rowCellViews.size(); ++j) {
        CollectionRowCellView* cell = rowCellViews[j].Get();
        if (!cell) continue;
        size_t at = static_cast<size_t>(startingIndex) + j;
        // The callbacks are replaced along with the data, so a refilled cell never reports to an
        // earlier handler.
        cell->onShare = onShare;
        cell->onSave = onSave;
        cell->onDelete = onDelete;
        // With 5 entries and a starting index of 4, the second cell gets position 5 and null data,
        // which hides its container.
        cell->SetData(at < data.size() ? data[at] : nullptr, static_cast<int>(at));
    }
}

}  // namespace Game
