// Settings are read through the asset loader's JSON reader, which logs a missing or damaged file;
// a missing value falls back to "", which every service treats as "not configured".
#include "analytics/AppSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Game {

namespace {
std::optional<nlohmann::json>& Loaded() {
    static std::optional<nlohmann::json> settings;
    return settings;
}

const nlohmann::json& Root() {
    auto& loaded = Loaded();
    if (!loaded) {
        nlohmann::json json;
        if (!Platform::Resources::ReadJson(AppSettings::FileName, json,
                                           Platform::EFileKind::Settings) ||
            !json.is_object()) {
            Platform::Log::Warning(std::string("Settings: ") + AppSettings::FileName +
                                   " is missing or damaged; every setting is empty");
            json = nlohmann::json::object();
        }
        loaded = std::move(json);
    }
    return *loaded;
}
}  // namespace

std::string AppSettings::Text(const std::string& section, const std::string& key) {
    const nlohmann::json& root = Root();
    auto s = root.find(section);
    if (s != root.end() && s->is_object()) {
        auto v = s->find(key);
        if (v != s->end() && v->is_string()) return v->get<std::string>();
    }
    Platform::Log::Warning("Settings: " + section + "." + key + " is not set");
    return {};
}

void AppSettings::Reset() {
    Loaded().reset();
}

}  // namespace Game
