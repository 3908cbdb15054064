// Two small popups on the framework's popup: a yes/no question (PopupConfirm) and a message
// (PopupMessage). A confirm popup reports its answer once: true for yes, false for no and for any
// other close (back key, background tap, Close).
#pragma once

#include <string>

#include "framework/PopupBehaviour.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"

namespace PFramework {

class PopupConfirm : public PopupBehaviour {
public:
    Platform::Text* _txtHeader = nullptr;
    Platform::Text* _txtContent = nullptr;
    Platform::Button* _btnYes = nullptr;
    Platform::Button* _btnNo = nullptr;
    CallbackList<bool> OnConfirm;

    void Construct(const std::string& header, const std::string& content,
                   const Callback<bool>& onConfirm);

protected:
    void Awake() override;
    void HandleClose() override { OnConfirm.Invoke(false); }

private:
    void Answer(bool yes);
};

class PopupMessage : public PopupBehaviour {
public:
    Platform::Text* _txtContent = nullptr;

    void Construct(const std::string& msg) {
        if (_txtContent) _txtContent->SetString(msg);
    }
};

}  // namespace PFramework
