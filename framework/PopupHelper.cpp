// Finding the popup root and building popups under it.
#include "framework/PopupHelper.h"

#include "framework/PopupConfirm.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"

namespace PFramework {

// Builds popups under the scene's popup root and wires up the confirm popup. The root is cached
// between calls and looked up again when it is gone, and the Create functions return null if
// nothing could be built. The texts and the listener are handed over only after the popup exists.
Platform::SceneObject* PopupHelper::Instantiate(const std::string& templateName) {
    if (!PopupRoot || PopupRoot->IsDestroying()) {
        PopupRootSetter* setter =
            Platform::Engine::Current().GetWorld().FindObjectOfType<PopupRootSetter>();
        PopupRoot = setter ? &setter->GetObject() : nullptr;
    }
    if (!PopupRoot) {
        Platform::Log::Error("PopupHelper: no popup root in the loaded scenes; '" + templateName +
                             "' is not shown");
        return nullptr;
    }
    Platform::Node& root = PopupRoot->GetNode();
    Platform::SceneObject* object = Platform::Templates::Instantiate(templateName, &root);
    if (!object) return nullptr;
    // Last among its siblings, the new popup is drawn over those opened before it.
    object->GetNode().SetAsLastSibling();
    return object;
}

PopupConfirm* PopupHelper::CreateConfirm(const std::string& templateName, const std::string& header,
                                         const std::string& content,
                                         const Callback<bool>& onConfirm) {
    PopupConfirm* popup = Create<PopupConfirm>(templateName);
    if (popup) popup->Construct(header, content, onConfirm);
    return popup;
}

PopupMessage* PopupHelper::CreateMessage(const std::string& templateName, const std::string& msg) {
    PopupMessage* popup = Create<PopupMessage>(templateName);
    if (popup) popup->Construct(msg);
    return popup;
}

void PopupConfirm::Awake() {
    // The base step puts the popup on the stack and builds its show animation, so it must not be
    // left out.
    PopupBehaviour::Awake();
    if (_btnNo) _btnNo->onClick.Connect([this] { Answer(false); });
    if (_btnYes) _btnYes->onClick.Connect([this] { Answer(true); });
}

void PopupConfirm::Construct(const std::string& header, const std::string& content,
                             const Callback<bool>& onConfirm) {
    if (_txtHeader) _txtHeader->SetString(header);
    if (_txtContent) _txtContent->SetString(content);
    // Adds to the listeners already there and does not replace them.
    OnConfirm += onConfirm;
}

void PopupConfirm::Answer(bool yes) {
    OnConfirm.Invoke(yes);
    // Skips HandleClose, which would report false after the answer just given. It also means an
    // answer closes the popup even when _allowClose is off.
    InternalClose();
}

}  // namespace PFramework
