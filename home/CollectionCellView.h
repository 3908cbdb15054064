// The collection's rows: a row shows either the native ad (the first row, when native ads are
// on) or two picture cells; a cell shows its picture (empty when unreadable) with share, save and
// delete buttons that report the cell's position in the list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "home/CollectionSCData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Image;
class Node;
}  // namespace Platform

namespace Game {

class CollectionRowCellView : public Platform::Component {
public:
    std::shared_ptr<const CollectionSCData> collectionSCData;
    Platform::Ref<Platform::Image> imgIcon;
    Platform::Node* container = nullptr;
    int dtIndex = 0;
    std::function<void(int)> onShare, onSave, onDelete;

    void SetData(std::shared_ptr<const CollectionSCData> data, int index);
    // Bound to the cell's buttons.
    void Share() {
        if (onShare) onShare(dtIndex);
    }
    void Save() {
        if (onSave) onSave(dtIndex);
    }
    void Delete() {
        if (onDelete) onDelete(dtIndex);
    }
};

class CollectionCellView : public Platform::Component {
public:
    std::vector<Platform::Ref<CollectionRowCellView>> rowCellViews;
    Platform::Node* adsContainer = nullptr;
    Platform::Node* otherContainer = nullptr;

    void SetData(const std::vector<std::shared_ptr<CollectionSCData>>& data, int startingIndex,
                 bool nativeAdsOn, const std::function<void(int)>& onShare,
                 const std::function<void(int)>& onSave, const std::function<void(int)>& onDelete);
};

}  // namespace Game
