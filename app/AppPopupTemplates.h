// The dialogs of the app's start and flow: the no-internet popup (under the name TemplateFactorySO
// gives it), which also becomes the one the home screen and the decoration scene open.
#pragma once

namespace Game {

inline constexpr const char* kPopupInternetTemplate = "PopupInternet";

void RegisterAppPopupTemplates();

}  // namespace Game
