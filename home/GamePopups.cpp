// The leave-home and settings popups' actions.
#include "framework/PopupBehaviour.h"
#include "home/PopupHome.h"
#include "home/PopupSetting.h"
#include "platform/Consent.h"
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

namespace {
bool PrivacyOptionsRequired() {
    return Platform::Consent::PrivacyOptionsRequirementStatus() ==
           Platform::EPrivacyOptionsRequirementStatus::Required;
}
}  // namespace

void PopupSetting::Start() {
    PopupBase::Start();
    if (_privacyButton) _privacyButton->GetObject().SetActive(PrivacyOptionsRequired());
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
    Platform::Ref<Platform::Button> button = _privacyButton;
    Platform::Consent::ShowPrivacyOptionsForm(
        [button](std::optional<Platform::ConsentError> error) {
            if (error) Platform::Log::Info("PopupSetting: no privacy options: " + error->message);
            if (Platform::Button* b = button.Get()) b->SetInteractable(PrivacyOptionsRequired());
        });
}

}  // namespace Game
