// Reading and flipping the player's settings.
#include "framework/ButtonToggleSettings.h"

#include "framework/PDataSettings.h"

namespace PFramework {

bool ButtonToggleSettings::IsOn() const {
    switch (_type) {
        case Type::Audio:
            return PDataSettings::MusicEnabled() && PDataSettings::SoundEnabled();
        case Type::Music:
            return PDataSettings::MusicEnabled();
        case Type::Sound:
            return PDataSettings::SoundEnabled();
        case Type::Vibration:
            return PDataSettings::VibrationEnabled();
    }
    return false;
}

void ButtonToggleSettings::Refresh() {
    bool on = IsOn();
    if (_toggleOn) _toggleOn->SetActive(on);
    if (_toggleOff) _toggleOff->SetActive(!on);
}

void ButtonToggleSettings::Awake() {
    ButtonBase::Awake();
    // Follows all three settings whatever _type is; a change to an unrelated one only refreshes
    // the markers to the same state.
    Callback<bool> follow(this, &ButtonToggleSettings::OnSettingChanged);
    PDataSettings::SoundEnabledData().OnDataChanged += follow;
    PDataSettings::MusicEnabledData().OnDataChanged += follow;
    PDataSettings::VibrationEnabledData().OnDataChanged += follow;
    // The subscriptions report only later changes, so the markers are set once here for the
    // present value.
    Refresh();
}

void ButtonToggleSettings::OnDestroy() {
    // Removal relies on this callback matching the one added in Awake, so both must name the same
    // object and method. Left subscribed, the settings would call into a destroyed component.
    Callback<bool> follow(this, &ButtonToggleSettings::OnSettingChanged);
    PDataSettings::SoundEnabledData().OnDataChanged -= follow;
    PDataSettings::MusicEnabledData().OnDataChanged -= follow;
    PDataSettings::VibrationEnabledData().OnDataChanged -= follow;
    ButtonBase::OnDestroy();
}

void ButtonToggleSettings::Button_OnClicked() {
    // For Audio, a mixed state counts as off: with music on and sound off, IsOn is false, so the
    // click turns both on, and the next click turns both off.
    bool value = !IsOn();
    switch (_type) {
        case Type::Audio:
            PDataSettings::SetMusicEnabled(value);
            PDataSettings::SetSoundEnabled(value);
            break;
        case Type::Music:
            PDataSettings::SetMusicEnabled(value);
            break;
        case Type::Sound:
            PDataSettings::SetSoundEnabled(value);
            break;
        case Type::Vibration:
            PDataSettings::SetVibrationEnabled(value);
            break;
    }
    onChange.Raise(value);
    Refresh();
}

}  // namespace PFramework
