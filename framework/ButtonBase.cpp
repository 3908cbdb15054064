// Finding the clicked button and forwarding its clicks.
#include "framework/ButtonBase.h"

#include "platform/engine/SceneObject.h"

namespace PFramework {

Platform::Button* ButtonBase::GetButton() {
    // A failed search is not remembered, so each call looks again until a button is found.
    if (!_button) {
        Platform::SceneObject& object = CacheObject();
        Platform::Button* button = object.GetComponent<Platform::Button>();
        if (!button) button = object.GetComponentInChildren<Platform::Button>(true);
        _button = button;
    }
    return _button.Get();
}

void ButtonBase::Awake() {
    if (Platform::Button* button = GetButton())
        _connection = button->onClick.Connect([this] { Button_OnClicked(); });
}

void ButtonBase::OnDestroy() {
    // Uses the stored reference, not GetButton, so teardown starts no new search. The click
    // handler captures this component and must not stay connected after it.
    if (Platform::Button* button = _button.Get()) button->onClick.Disconnect(_connection);
}

}  // namespace PFramework
