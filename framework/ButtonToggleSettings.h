// A switch for one of the player's settings (sound, music, vibration, or sound and music together
// as "Audio"). A click stores the opposite value first and only then tells onChange, so a
// listener that plays a click already hears the new setting. Its two marker objects show the
// state and follow changes made elsewhere.
#pragma once

#include <cstdint>

#include "framework/ButtonBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Signal.h"

namespace PFramework {

class ButtonToggleSettings : public ButtonBase {
public:
    enum class Type : std::int32_t { Audio = 0, Music = 1, Sound = 2, Vibration = 3 };

    Platform::Ref<Platform::SceneObject> _toggleOn;
    Platform::Ref<Platform::SceneObject> _toggleOff;
    Type _type = Type::Sound;
    Platform::Signal<bool> onChange;

    // The setting's present value (Audio: music and sound both on).
    bool IsOn() const;
    // Shows the marker of the present value.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Button_OnClicked() override;

private:
    void OnSettingChanged(bool) { Refresh(); }
};

}  // namespace PFramework
