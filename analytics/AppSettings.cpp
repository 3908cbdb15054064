// Settings are read through the asset loader's JSON reader, which logs a missing or damaged file;
// a missing value falls back to "", which every service treats as "not configured".
#include "analytics/AppSettings.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Game {

namespace {
// Serves typed settings from a JSON document that is loaded on first use and kept for the process.
// Root loads it and guarantees an object, Find locates a value, and Plain adds the kind check and
// fallback shared by the typed readers. Text does its own lookup because it warns about missing
// values too. Reset empties the cache.
std::optional<nlohmann::json>& Loaded() {
    static std::optional<nlohmann::json> settings;
    return settings;
}

const nlohmann::json& Root() {
    auto& loaded = Loaded();
    if (!loaded) {
        nlohmann::json json;
        if (!Platform::Resources::ReadJson(AppSettings::FileName, json,
                                           Platform::EFileKind::Settings,
                                           "every setting is empty")) {
            // An unreadable file is cached as an empty object, so lookups need no special case and
            // the file is not tried again on each read.
            json = nlohmann::json::object();
        } else if (!json.is_object()) {
            Platform::Log::Warning(std::string("Settings: ") + AppSettings::FileName +
                                   " is not an object; every setting is empty");
            json = nlohmann::json::object();
        }
        loaded = std::move(json);
    }
    // The reference points into the cache and is valid only until Reset.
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

namespace {
// The value at `section`.`key`, or null when either is missing.
const nlohmann::json* Find(const std::string& section, const std::string& key) {
    const nlohmann::json& root = Root();
    auto s = root.find(section);
    if (s == root.end() || !s->is_object()) return nullptr;
    auto v = s->find(key);
    // Points into the cached document rather than copying. A JSON null that is present is still
    // returned, so Plain reports it as the wrong kind instead of missing.
    return v == s->end() ? nullptr : &*v;
}

template <class T, class Check>
T Plain(const std::string& section, const std::string& key, T fallback, Check isKind,
        const char* kind) {
    const nlohmann::json* v = Find(section, key);
    if (!v) return fallback;
    // The kind is checked first because get would throw on a mismatched type or silently convert
    // between numeric kinds.
    if (!isKind(*v)) {
        Platform::Log::Warning("Settings: " + section + "." + key + " is not " + kind +
                               "; using the default");
        return fallback;
    }
    return v->get<T>();
}
}  // namespace

int AppSettings::Int(const std::string& section, const std::string& key, int fallback) {
    return Plain<int>(
        section, key, fallback,
        [](const nlohmann::json& v) {
            // Fractional notation is refused, even 5.0, and so are values that do not fit an int:
            // 3000000000 is whole but exceeds 2147483647, so the fallback is used.
            return v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
                   v.get<long long>() <= INT32_MAX;
        },
        "a whole number");
}

double AppSettings::Number(const std::string& section, const std::string& key, double fallback) {
    // Whole numbers are accepted as well: 3 is read as 3.0.
    return Plain<double>(
        section, key, fallback, [](const nlohmann::json& v) { return v.is_number(); }, "a number");
}

bool AppSettings::Flag(const std::string& section, const std::string& key, bool fallback) {
    // Only JSON booleans count; 1 or the text "true" gives the fallback with a warning.
    return Plain<bool>(
        section, key, fallback, [](const nlohmann::json& v) { return v.is_boolean(); },
        "true or false");
}

std::string AppSettings::String(const std::string& section, const std::string& key,
                                const std::string& fallback) {
    return Plain<std::string>(
        section, key, fallback, [](const nlohmann::json& v) { return v.is_string(); }, "text");
}

void AppSettings::Reset() {
    // Also invalidates references and pointers obtained from Root and Find, so none may be held
    // across this call.
    Loaded().reset();
}

}  // namespace Game
