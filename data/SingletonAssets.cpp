// Reading the game's singleton configuration assets.
#include <nlohmann/json.hpp>

#include "data/CatalogueJson.h"
#include "data/GameConfigSO.h"
#include "data/SpriteFactorySO.h"
#include "data/TemplateFactorySO.h"
#include "platform/engine/Log.h"

namespace Game {

using namespace CatalogueJson;

namespace {
// Fills the configuration assets from parsed JSON and supplies fallbacks when an asset is absent.
// Each Deserialize rejects only a root that is not an object; a bad field or list entry is logged
// and loading goes on, so one mistake does not cost the rest of the asset. The static getters go
// through Instance() and must cope with it being null.
void LogField(const char* asset, const std::string& error) {
    Platform::Log::Error(std::string("SingletonSO/") + asset + ".json: " + error +
                         "; the built-in value is used");
}
}  // namespace

Platform::Vector3 GameConfigSO::HomeCakeScale() {
    const GameConfigSO* self = Instance();
    // A temporary object supplies the member initialisers, so the defaults are written once, in
    // the header.
    return self ? self->homeCakeScale : GameConfigSO().homeCakeScale;
}

float GameConfigSO::HomeCakeScaleTime() {
    const GameConfigSO* self = Instance();
    return self ? self->homeCakeScaleTime : GameConfigSO().homeCakeScaleTime;
}

bool GameConfigSO::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    // A wrong field keeps its built-in value; the others still load.
    std::string error;
    if (!ReadVector3(json, "homeCakeScale", homeCakeScale, error)) LogField(FullTypeName, error);
    // One string serves all three reads, so it is emptied to keep an earlier message out of a
    // later log line.
    error.clear();
    // Read into a copy so that a bad number never reaches the field: -1 is logged and 0.6 stays.
    float time = homeCakeScaleTime;
    if (!ReadFloat(json, "homeCakeScaleTime", time, error)) {
        LogField(FullTypeName, error);
    } else if (time <= 0) {
        LogField(FullTypeName, "homeCakeScaleTime must be above 0");
    } else {
        homeCakeScaleTime = time;
    }
    error.clear();
    if (!ReadVector3(json, "finishCameraPosition", finishCameraPosition, error))
        LogField(FullTypeName, error);
    return true;
}

bool TemplateFactorySO::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    // Pairs each JSON key with the member it fills. A new template needs a row here as well as a
    // field, or it stays empty.
    const std::pair<const char*, TemplateRef TemplateFactorySO::*> fields[] = {
        {"popupSetting", &TemplateFactorySO::popupSetting},
        {"popupRate", &TemplateFactorySO::popupRate},
        {"popupInternet", &TemplateFactorySO::popupInternet},
        {"popupCollection", &TemplateFactorySO::popupCollection},
        {"popupShare", &TemplateFactorySO::popupShare},
        {"uiNotificationText", &TemplateFactorySO::uiNotificationText},
        {"popupDelete", &TemplateFactorySO::popupDelete},
        {"popupHome", &TemplateFactorySO::popupHome},
    };
    for (const auto& [name, field] : fields) {
        std::string error;
        if (!ReadTemplate(json, name, this->*field, error)) LogField(FullTypeName, error);
    }
    return true;
}

const std::vector<Picture>& SpriteFactorySO::BGList() {
    // The getter returns a reference, so the empty fallback must outlive the call.
    static const std::vector<Picture> none;
    const SpriteFactorySO* self = Instance();
    return self ? self->bgList : none;
}

bool SpriteFactorySO::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    // Cleared first, so deserializing again replaces the list instead of appending to it.
    bgList.clear();
    auto it = json.find("bgList");
    if (it == json.end() || !it->is_array()) {
        LogField(FullTypeName, "no bgList list");
        return true;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& item = (*it)[i];
        // The type test must come first, since get<std::string>() throws on a value that is not a
        // string.
        if (item.is_string() && PictureExists(item.get<std::string>())) {
            bgList.emplace_back(item.get<std::string>());
        } else {
            // A skipped entry leaves no gap: if the second of three is bad, the third moves to
            // index 1 and the length is 2.
            LogSkipped(std::string("SingletonSO/") + FullTypeName + ".json bgList", i, item,
                       "not the path of an existing picture");
        }
    }
    return true;
}

}  // namespace Game
