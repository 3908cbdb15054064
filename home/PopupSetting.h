// The settings popup: the sound, music and vibration switches (framework toggles that store the
// setting before they call these handlers, so a click already honours a sound turned off), and
// the privacy-options button, shown only while the consent service asks for it.
#pragma once

#include "home/PopupBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace Game {

class PopupSetting : public PopupBase {
public:
    static constexpr const char* FullTypeName = "Game.PopupSetting";

    Platform::Ref<Platform::Button> _privacyButton;
    // Scene data: how much shorter the panel is without the privacy-options button (its
    // content keeps its place under the top edge).
    float _privacyRoom = 0;

    void OnClickSound(bool value);
    void OnClickMusic(bool value);
    void OnClickVibarte(bool value);
    void Close();
    void ShowPrivacyOptionsForm();

protected:
    void Start() override;
};

}  // namespace Game
