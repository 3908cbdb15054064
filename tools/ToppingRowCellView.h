// One cell of the topping list: the topping's picture fitted into the cell, an advertisement
// badge on toppings that are still locked behind an ad, and the tap that places the topping.
// A cell past the end of the list hides its content and ignores taps.
#pragma once

#include <optional>

#include "framework/Callback.h"
#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "tools/ToppingSCData.h"

namespace Game {

class ToppingRowCellView : public Platform::Component {
public:
    // The box a topping picture is fitted into, canvas units: the width is fixed, and a picture
    // that would then be taller than the box is fitted by its height instead.
    static constexpr float kIconWidth = 130;
    static constexpr float kIconMaxHeight = 140;

    // Shows `value` (nothing when empty) and keeps `onItemClick` for taps. An empty cell also
    // drops the callback, so a stale tap cannot place anything.
    void SetData(const std::optional<ToppingSCData>& value, Callback<int> onItemClick);
    // Bound to the cell's press: reports the shown topping's id.
    void OnClick();

    // The size a picture of `natural` size (any units) is shown at.
    static Platform::Vector2 FitIconSize(Platform::Vector2 natural);

    Platform::Ref<Platform::Image> icon;
    Platform::RectNode* iconRect = nullptr;  // the icon's own rectangle, a child of this cell
    Platform::Ref<Platform::SceneObject> body;
    Platform::Ref<Platform::SceneObject> container;
    Platform::Ref<Platform::SceneObject> ads;
    std::optional<ToppingSCData> data;
    Callback<int> OnItemClick;
};

}  // namespace Game
