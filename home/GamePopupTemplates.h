// The templates of the game's popups (the names TemplateFactorySO gives them): a rounded panel on
// a dimmed background that scales in, large buttons, readable dark text on white.
#pragma once

namespace Game {

inline constexpr const char* kPopupHomeTemplate = "PopupHome";
inline constexpr const char* kPopupSettingTemplate = "PopupSetting";

// Registers PopupHome, PopupSetting and the free-text popup (PopupInput) with the template
// registry.
void RegisterGamePopupTemplates();

}  // namespace Game
