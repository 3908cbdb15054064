// The tool-bar tab: marker and press forwarding.
#include "tools/TabItem.h"

namespace Game {

void TabItem::OnButtonClick() {
    if (onClick) onClick(id);
}

void TabItem::SetActive(bool value) {
    if (selected) selected->SetActive(value);
}

}  // namespace Game
