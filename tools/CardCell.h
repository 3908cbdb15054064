// One cell of a decoration list (toppings, candles, backgrounds): a white card holding the item's
// picture and, at its top right, the ad badge; a press reports to the cell's view. `View` is the
// list's cell view: it has icon, iconRect, body, container and ads, and OnClick().
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "tools/ToolsLayout.h"

namespace Game {

struct CardCellLook {
    Platform::Vector2 inset;        // between neighbouring cells, on each side
    Platform::Vector2 pictureSize;  // the picture's box, centred on the card
    Platform::Vector2 badgeInset;   // from the card's top right corner to the badge's centre
    float badgeSize = 0;
    float pressedScale = 1;
};

// Cell `index` of the `count` that share `row` side by side.
template <class View>
View& BuildCardCell(Platform::Node* row, int index, int count, const CardCellLook& look) {
    float x0 = static_cast<float>(index) / static_cast<float>(count);
    float x1 = static_cast<float>(index + 1) / static_cast<float>(count);
    Platform::SceneObject& cell =
        MakeRect("Cell" + std::to_string(index), row, {x0, 0}, {x1, 1}, {0.5f, 0.5f}, {0, 0},
                 {-2 * look.inset.x, -2 * look.inset.y});
    auto& view = cell.AddComponent<View>();
    Platform::SceneObject& container = MakeFill("Container", &cell.GetNode());
    Platform::SceneObject& body = MakeFill("Body", &container.GetNode());
    AddImage(body, "art/ui/button.png", {1, 1, 1, 1}, true).SetPixelsPerUnitMultiplier(2.5f);
    Platform::SceneObject& iconObject =
        MakeRect("Icon", &container.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                 look.pictureSize);
    view.icon = &AddImage(iconObject, "", {1, 1, 1, 1}, false, false);
    view.iconRect = iconObject.GetRectNode();
    Platform::SceneObject& ads =
        MakeRect("Ads", &container.GetNode(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                 {-look.badgeInset.x, -look.badgeInset.y}, {look.badgeSize, look.badgeSize});
    AddImage(ads, "art/ui/ad_badge.png", {1, 1, 1, 1}, false, false);
    ads.SetActive(false);
    view.body = &body;
    view.container = &container;
    view.ads = &ads;
    auto& button = cell.AddComponent<Platform::Button>();
    button.SetPressedScale(look.pressedScale);
    View* viewPtr = &view;
    button.onClick.Connect([viewPtr] { viewPtr->OnClick(); });
    return view;
}

}  // namespace Game
