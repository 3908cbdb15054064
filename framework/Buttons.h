// The ready-made buttons that act on a click: load a scene, open a popup, open a link, open the
// app's store page, make sure the scene cover exists.
#pragma once

#include <string>

#include "framework/ButtonBase.h"
#include "framework/CallbackList.h"

namespace PFramework {

class PopupBehaviour;

// Loads the scene of that build index (none while a change of scene is under way).
class ButtonLoadScene : public ButtonBase {
public:
    int _sceneIndex = 0;

protected:
    void Button_OnClicked() override;
};

// Opens the popup made from the template, then tells OnSpawnPopup and HandleSpawnPopup.
class ButtonOpenPopup : public ButtonBase {
public:
    std::string _popup;  // the template's name
    CallbackList<PopupBehaviour*> OnSpawnPopup;

protected:
    void Button_OnClicked() override;
    virtual void HandleSpawnPopup(PopupBehaviour* popup) {}
};

// Opens its link through the platform's link opener (only https: and store links open).
class ButtonOpenURL : public ButtonBase {
public:
    std::string _strURL;

protected:
    void Button_OnClicked() override;
};

// Opens this app's page in the store, found by the app id of PConfig.
class ButtonRate : public ButtonBase {
protected:
    void Button_OnClicked() override;
};

// Makes sure the scene cover exists; loads nothing.
class ButtonReloadScene : public ButtonBase {
protected:
    void Button_OnClicked() override;
};

}  // namespace PFramework
