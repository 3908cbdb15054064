// The rating panel's template and the rating popup's (under the names TemplateFactorySO and
// VeskRate use); registering them also makes the popup the one the topping panel opens.
#pragma once

namespace Game {

inline constexpr const char* kPopupRateTemplate = "PopupRate";
inline constexpr const char* kRatePanelTemplate = "RatePanel";

void RegisterRateTemplates();

}  // namespace Game
