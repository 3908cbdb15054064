// The game popups' sounds and bus announcements.
#include "home/PopupBase.h"

#include <string>

#include "framework/Messenger.h"
#include "platform/engine/SceneObject.h"
#include "scene/PAudioManager.h"

namespace Game {

void PopupBase::Awake() {
    if (!popupBehaviour) popupBehaviour = GetObject().GetComponent<PFramework::PopupBehaviour>();
}

void PopupBase::Start() {
    PAudioManager::playSound(PAudioManager::popup_show);
    // One listener plays "popup_hide" and sends HidePopup as closing starts, whatever closes it.
    if (PFramework::PopupBehaviour* popup = popupBehaviour.Get())
        popup->OnClose += Callback<>(this, &PopupBase::OnPopupClose);
    Messenger::Broadcast(GameEvent::ShowPopup, std::string(GetObject().Name()));
}

void PopupBase::OnPopupClose() {
    PAudioManager::playSound(PAudioManager::popup_hide);
    Messenger::Broadcast(GameEvent::HidePopup, std::string(GetObject().Name()));
}

void PopupBase::OnDestroy() {
    if (PFramework::PopupBehaviour* popup = popupBehaviour.Get())
        popup->OnClose -= Callback<>(this, &PopupBase::OnPopupClose);
}

}  // namespace Game
