// The base of the ready-made button behaviours placed on controls in the scene data: it finds
// the platform button on its own object (or else the first among its children) and calls
// Button_OnClicked on every click.
#pragma once

#include "framework/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace PFramework {

class ButtonBase : public CachedComponent {
public:
    // The button clicked, found on first use; nullptr when the object has none.
    Platform::Button* GetButton();

protected:
    // Creation step: subscribes Button_OnClicked to the button's click.
    void Awake() override;
    void OnDestroy() override;
    virtual void Button_OnClicked() {}

private:
    Platform::Ref<Platform::Button> _button;
    int _connection = 0;
};

}  // namespace PFramework
