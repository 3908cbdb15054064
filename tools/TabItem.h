// One tab of the decoration screen's tool bar: shows a marker while it is the chosen tab and
// reports its position to whoever set its click callback (the tab manager).
#pragma once

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Game {

class TabItem : public Platform::Component {
public:
    // Bound to the tab control's press: reports `id` through the callback, if one is set.
    void OnButtonClick();
    // Shows or hides the chosen-tab marker.
    void SetActive(bool value);
    const Callback<int>& OnClick() const { return onClick; }
    void SetOnClick(Callback<int> callback) { onClick = std::move(callback); }

    Platform::Ref<Platform::SceneObject> selected;
    Callback<int> onClick;
    int id = 0;  // the tab's position in the manager's list
};

}  // namespace Game
