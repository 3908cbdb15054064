// The leave-home and settings popups' actions.
#include "framework/PopupBehaviour.h"
#include "home/PopupHome.h"
#include "home/PopupSetting.h"
#include "platform/Consent.h"
#include "platform/Vibration.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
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
    bool required = PrivacyOptionsRequired();
    if (_privacyButton) _privacyButton->GetObject().SetActive(required);
    Platform::RectNode* panel = GetObject().GetRectNode();
    if (required || _privacyRoom <= 0 || !panel) return;
    // The panel gives back the button's room at its bottom: it shrinks about its centre, so its
    // content moves down by half the room to keep its place under the top edge.
    Platform::Vector2 size = panel->SizeDelta();
    panel->SetSizeDelta({size.x, size.y - _privacyRoom});
    for (Platform::Node* child : panel->Children())
        if (auto* rect = child->Object().GetRectNode()) {
            Platform::Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({at.x, at.y - _privacyRoom / 2});
        }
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
