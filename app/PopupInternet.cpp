// The connection check behind the no-internet dialog.
#include "app/PopupInternet.h"

#include "app/NetworkUtils.h"
#include "data/TemplateFactorySO.h"
#include "framework/PopupHelper.h"
#include "platform/Reachability.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "scene/InternetReference.h"
#include "scene/PAudioManager.h"

namespace Game {

namespace {

class InternetPopupOpener : public IInternetPopup {
public:
    bool HaveInternet() const override { return PopupInternet::HaveInternet(); }
    void Open(std::function<void()> onClose) override {
        if (PopupInternet::Open(onClose)) return;
        // Without the dialog nothing could ever close it: go on as if connected.
        if (onClose) onClose();
    }
};

}  // namespace

bool PopupInternet::HaveInternet() {
    return Platform::Reachability::IsOnline();
}

PopupInternet* PopupInternet::Open(std::function<void()> onClose) {
    auto* popup =
        PFramework::PopupHelper::Create<PopupInternet>(TemplateFactorySO::PopupInternet().Name());
    if (!popup) {
        Platform::Log::Warning("PopupInternet: the no-internet popup could not be made");
        return nullptr;
    }
    popup->SetOnClose(std::move(onClose));
    return popup;
}

void PopupInternet::Register() {
    static InternetPopupOpener opener;
    InternetReference::Set(&opener);
}

void PopupInternet::Start() {
    PopupBase::Start();
    checkRoutine = StartRoutine(Check());
    // The callback hangs on the destruction, so every way of closing ends in onClose.
    Platform::Ref<PopupInternet> self(this);
    if (PFramework::PopupBehaviour* popup = popupBehaviour.Get())
        popup->OnClosed += Callback<>::FromFunction([self] {
            if (PopupInternet* me = self.Get()) me->OnPopupClosed();
        });
}

Platform::Routine PopupInternet::Check() {
    for (;;) {
        // Real time: a popup may pause the game's time.
        co_await Platform::WaitForSecondsRealtime(kCheckInterval);
        if (HaveInternet()) {
            checkRoutine = 0;
            CloseNow();
            co_return;
        }
    }
}

void PopupInternet::OpenSetting() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (HaveInternet()) {
        Stop();
        CloseNow();
        return;
    }
    // The popup stays while the player is in the settings; the check closes it afterwards.
    if (!NetworkUtils::OpenSettings())
        Platform::Log::Info("PopupInternet: the Wi-Fi settings could not be opened");
}

void PopupInternet::Stop() {
    if (checkRoutine) StopRoutine(checkRoutine);
    checkRoutine = 0;
}

void PopupInternet::CloseNow() {
    if (PFramework::PopupBehaviour* popup = popupBehaviour.Get()) popup->ForceClose();
}

void PopupInternet::OnPopupClosed() {
    std::function<void()> run = std::move(onClose);
    onClose = nullptr;
    if (run) run();
}

}  // namespace Game
