// The no-internet dialog: it blocks the screen while the device is offline, checks the
// connection every second and closes itself as soon as it is back, and offers a button to the
// device's Wi-Fi settings. `onClose` runs once the dialog has gone, however it closed (the
// check, the settings button, the back key). It registers itself with InternetReference, so the
// home screen and the decoration scene open it through that.
#pragma once

#include <functional>

#include "home/PopupBase.h"
#include "platform/engine/Routine.h"

namespace Game {

class PopupInternet : public PopupBase {
public:
    static constexpr const char* FullTypeName = "Game.PopupInternet";
    static constexpr float kCheckInterval = 1.0f;  // real seconds

    // Run when the popup has gone (may be empty).
    std::function<void()> onClose;
    // The running connection check's routine id, 0 when none runs.
    int checkRoutine = 0;

    // True unless the device reports the internet as not reachable (no request is made).
    static bool HaveInternet();
    // Makes the popup from its template (TemplateFactorySO) with that onClose; nullptr (and a log
    // line) when it cannot be made.
    static PopupInternet* Open(std::function<void()> onClose);
    // Makes the popup the one InternetReference opens.
    static void Register();

    const std::function<void()>& OnClose() const { return onClose; }
    void SetOnClose(std::function<void()> value) { onClose = std::move(value); }
    // The settings button: closes at once when already online, else opens the Wi-Fi settings.
    void OpenSetting();
    // Stops the connection check.
    void Stop();

protected:
    void Start() override;

private:
    Platform::Routine Check();
    void OnPopupClosed();
    void CloseNow();
};

}  // namespace Game
