// The templates screens are made from ("SingletonSO/Game.TemplateFactorySO.json"): each field
// names a template that the scene owning it registers with the platform's template registry.
// A missing asset or field gives "no template", which the callers treat as nothing to show.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/TemplateRef.h"
#include "framework/SingletonAsset.h"

namespace Game {

class TemplateFactorySO : public PFramework::SingletonAsset<TemplateFactorySO> {
public:
    static constexpr const char* FullTypeName = "Game.TemplateFactorySO";

    static TemplateRef PopupSetting() { return Field(&TemplateFactorySO::popupSetting); }
    static TemplateRef PopupRate() { return Field(&TemplateFactorySO::popupRate); }
    static TemplateRef PopupInternet() { return Field(&TemplateFactorySO::popupInternet); }
    static TemplateRef PopupCollection() { return Field(&TemplateFactorySO::popupCollection); }
    static TemplateRef PopupShare() { return Field(&TemplateFactorySO::popupShare); }
    static TemplateRef UiNotificationText() {
        return Field(&TemplateFactorySO::uiNotificationText);
    }
    static TemplateRef PopupDelete() { return Field(&TemplateFactorySO::popupDelete); }
    static TemplateRef PopupHome() { return Field(&TemplateFactorySO::popupHome); }

    bool Deserialize(const nlohmann::json& json) override;

    TemplateRef popupSetting;
    TemplateRef popupRate;
    TemplateRef popupInternet;
    TemplateRef popupCollection;
    TemplateRef popupShare;
    TemplateRef uiNotificationText;
    TemplateRef popupDelete;
    TemplateRef popupHome;

private:
    static TemplateRef Field(TemplateRef TemplateFactorySO::*field) {
        const TemplateFactorySO* self = Instance();
        return self ? self->*field : TemplateRef();
    }
};

}  // namespace Game
