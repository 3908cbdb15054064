// The base of the game's own popups, beside the framework popup on the same object: it plays the
// popup sounds and announces the popup on the event bus (ShowPopup when it opens, HidePopup when
// closing starts, each with the popup's object name), so other parts can react.
#pragma once

#include "framework/PopupBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game {

class PopupBase : public Platform::Component {
public:
    // The framework popup of the same object (found when created if the template leaves it).
    Platform::Ref<PFramework::PopupBehaviour> popupBehaviour;

protected:
    void Awake() override;
    // First frame: "popup_show", ShowPopup, and the close listeners. Derived popups that have a
    // first-frame step of their own run this first.
    void Start() override;
    void OnDestroy() override;

private:
    void OnPopupClose();
};

}  // namespace Game
