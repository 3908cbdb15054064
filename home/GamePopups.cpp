// The leave-home and settings popups' actions.
#include "framework/PopupBehaviour.h"
#include "home/PopupHome.h"
#include "home/PopupSetting.h"
#include "platform/Vibration.h"
#include "platform/engine/Log.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"

namespace Game {

void PopupHome::Home() {
    if (GameManager* gm = GameManager::Instance()) gm->GoHome();
}

void PopupHome::Close() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupSetting::Start() {
    PopupBase::Start();
    // The privacy options are the consent service's; until it is part of the game nothing asks
    // for them, so the button stays hidden.
    if (_privacyButton) _privacyButton->GetObject().SetActive(false);
}

void PopupSetting::OnClickSound(bool) {
    // The switch has stored the setting: turning sound off plays no click.
    PAudioManager::playSound(PAudioManager::buttonclick);
}

void PopupSetting::OnClickMusic(bool value) {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (value)
        PAudioManager::PlayMusic("bg");
    else
        PAudioManager::StopAllMusic();
}

void PopupSetting::OnClickVibarte(bool value) {
    PAudioManager::playSound(PAudioManager::buttonclick);
    Platform::Vibration::SetEnabled(value);
}

void PopupSetting::Close() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupSetting::ShowPrivacyOptionsForm() {
    Platform::Log::Info("PopupSetting: no consent service offers privacy options");
    if (_privacyButton) _privacyButton->GetObject().SetActive(false);
}

}  // namespace Game
