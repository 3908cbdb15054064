// The templates of the collection, the share and delete popups, the collection's row and the
// floating message (the names TemplateFactorySO gives them), and the decoration scene's way to
// the share popup.
#pragma once

namespace Game {

inline constexpr const char* kPopupCollectionTemplate = "PopupCollection";
inline constexpr const char* kPopupShareTemplate = "PopupShare";
inline constexpr const char* kPopupDeleteTemplate = "PopupDelete";
inline constexpr const char* kCollectionRowTemplate = "CollectionCellView";
inline constexpr const char* kNotificationTemplate = "UINotificationText";

// Registers the templates and the share popup's opener for the decoration scene.
void RegisterCollectionTemplates();

}  // namespace Game
