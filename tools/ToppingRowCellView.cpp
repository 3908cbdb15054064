// Filling and tapping one topping cell.
#include "tools/ToppingRowCellView.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"

namespace Game {

// SetData stores the topping and the callback that OnClick later reads, and sizes the picture
// through FitIconSize, which keeps its proportions.
Platform::Vector2 ToppingRowCellView::FitIconSize(Platform::Vector2 natural) {
    // Guards the divisions below when there is no usable size.
    if (natural.x <= 0 || natural.y <= 0) return {kIconWidth, kIconWidth};
    Platform::Vector2 size{kIconWidth, natural.y * kIconWidth / natural.x};
    // A 100x200 picture first becomes 130x260, too tall, so it ends as 70x140.
    if (size.y > kIconMaxHeight) size = {natural.x * kIconMaxHeight / natural.y, kIconMaxHeight};
    return size;
}

void ToppingRowCellView::SetData(const std::optional<ToppingSCData>& value,
                                 Callback<int> onItemClick) {
    data = value;
    if (!data) {
        OnItemClick = Callback<int>();
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (icon) {
        icon->SetSprite(data->Icon());
        // Must come before the fitting below, which reads the rectangle's size as the picture's
        // natural one; otherwise a refilled cell would fit the previous size.
        icon->SetNativeSize();
        if (!data->Icon())
            Platform::Log::Warning("Topping " + std::to_string(data->ID()) + " has no picture");
        if (iconRect) iconRect->SetSize(FitIconSize(iconRect->Size()));
    }
    OnItemClick = std::move(onItemClick);
    if (ads) ads->SetActive(data->BuyType() != EBuyType::Free && !data->isUnlock);
}

void ToppingRowCellView::OnClick() {
    if (data && OnItemClick) OnItemClick(data->ID());
}

}  // namespace Game
