// One cell of the background list: the background's picture at the cell's laid-out size, an
// advertisement badge on a background that is not unlocked, and the tap that chooses it. A cell
// past the end of the list hides its content and ignores taps.
#pragma once

#include <optional>

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "tools/background/BackgroundSCData.h"

namespace Game {

class BackgroundRowCellView : public Platform::Component {
public:
    // Shows `value` (nothing when empty) and keeps `onItemClick` for taps; an empty cell drops
    // the callback, so a stale tap cannot choose anything.
    void SetData(const std::optional<BackgroundSCData>& value, Callback<int> onItemClick);
    // Bound to the cell's press: reports the shown background's id.
    void OnClick();

    Platform::Ref<Platform::Image> icon;
    Platform::RectNode* iconRect = nullptr;  // the picture's rectangle, a child of this cell
    Platform::Ref<Platform::SceneObject> body;
    Platform::Ref<Platform::SceneObject> container;
    Platform::Ref<Platform::SceneObject> ads;
    std::optional<BackgroundSCData> data;
    Callback<int> OnItemClick;
};

}  // namespace Game
