// Filling and tapping one background cell.
#include "tools/background/BackgroundRowCellView.h"

#include <string>

#include "platform/engine/Log.h"

namespace Game {

void BackgroundRowCellView::SetData(const std::optional<BackgroundSCData>& value,
                                    Callback<int> onItemClick) {
    data = value;
    if (!data) {
        OnItemClick = Callback<int>();
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (icon) {
        // The picture takes the icon's laid-out rectangle as it is: the cells are drawn for the
        // backgrounds' own proportions.
        icon->SetSprite(data->Icon());
        if (!data->Icon())
            Platform::Log::Warning("Background " + std::to_string(data->ID()) + " has no picture");
    }
    OnItemClick = std::move(onItemClick);
    if (ads) ads->SetActive(!data->IsUnlock());
}

void BackgroundRowCellView::OnClick() {
    if (data && OnItemClick) OnItemClick(data->ID());
}

}  // namespace Game
