// Making popups: a popup is built from its template as the last (topmost) child of the scene's
// popup root, the node that carries a PopupRootSetter. A scene without one cannot show popups:
// the request is logged and nothing is made.
#pragma once

#include <functional>
#include <string>

#include "framework/PopupBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace PFramework {

class PopupConfirm;
class PopupMessage;

class PopupHelper {
public:
    // The node popups are made under, or none (found again from the loaded scenes when gone).
    static inline Platform::Ref<Platform::SceneObject> PopupRoot;

    // Builds the named template under the popup root and returns its component T; nullptr (and a
    // log line) when there is no root, the template is unknown, or it has no T (the object is
    // then destroyed).
    template <class T>
    static T* Create(const std::string& templateName) {
        Platform::SceneObject* object = Instantiate(templateName);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) {
            Platform::Log::Error("PopupHelper: the template '" + templateName +
                                 "' has no popup of the asked type");
            Platform::SceneObject::Destroy(object);
        }
        return component;
    }
    static PopupBehaviour* Create(const std::string& templateName) {
        return Create<PopupBehaviour>(templateName);
    }
    // A yes/no question; onConfirm hears true for yes, false for no or any other close.
    static PopupConfirm* CreateConfirm(const std::string& templateName, const std::string& header,
                                       const std::string& content, const Callback<bool>& onConfirm);
    static PopupMessage* CreateMessage(const std::string& templateName, const std::string& msg);

private:
    static Platform::SceneObject* Instantiate(const std::string& templateName);
};

// Marks a scene's popup root: when it is created it becomes PopupHelper.PopupRoot.
class PopupRootSetter : public Platform::Component {
protected:
    void Awake() override { PopupHelper::PopupRoot = &GetObject(); }
};

}  // namespace PFramework
