// A colour swatch's look and press.
#include "tools/color/IGColorItemUI.h"

namespace Game {

// Copies the data, then replaces its selected flag with the marker object's own state when one is
// bound; without a marker the copied flag stands. The marker therefore decides what IsSelected
// reports.
void IGColorItemUI::Construct(const ColorSCData& data) {
    colorSCData = data;
    if (ads) ads->SetActive(data.BuyType() != EBuyType::Free && !data.isUnlock);
    if (icon) icon->SetColor(data.Color());
    colorSCData.SetSelected(IsSelected());
}

void IGColorItemUI::SetSelected(bool value) {
    colorSCData.SetSelected(value);
    if (selected) selected->SetActive(value);
}

bool IGColorItemUI::IsSelected() const {
    return selected ? selected->ActiveSelf() : colorSCData.Selected();
}

void IGColorItemUI::OnClick() {
    if (callback) callback(colorSCData.ID());
}

}  // namespace Game
