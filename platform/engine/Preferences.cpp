// Preference store: JSON file format, lazy load and end-of-frame flushing.
#include "platform/engine/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

namespace Platform {

// File layout: {"version": 1, "values": {"KEY": {"int": 3} | {"float": 0.5} | {"string": "x"}}}.
// Keeping the kind beside each value lets a float that happens to be whole stay a float.
bool PreferenceStore::Parse(const std::string& text, std::string& error) {
    _values.clear();
    nlohmann::json doc = JsonText::Parse(text, error);
    if (doc.is_discarded()) return false;
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        error = "no \"values\" object";
        return false;
    }
    int skipped = 0;
    for (const auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || entry.size() != 1) {
            ++skipped;
            continue;
        }
        auto only = entry.begin();
        const std::string& kind = only.key();
        const nlohmann::json& value = only.value();
        if (kind == "int" && value.is_number_integer()) {
            // Unsigned JSON numbers above the signed range would wrap when read as signed.
            bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= INT32_MAX
                                                   : value.get<long long>() >= INT32_MIN &&
                                                         value.get<long long>() <= INT32_MAX;
            if (!fits) {
                ++skipped;
                continue;
            }
            _values[key] = static_cast<int>(value.get<long long>());
        } else if (kind == "float" && value.is_number()) {
            double v = value.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
                ++skipped;
                continue;
            }
            _values[key] = static_cast<float>(v);
        } else if (kind == "string" && value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) error = std::to_string(skipped) + " malformed entries skipped";
    return true;
}

std::string PreferenceStore::Serialize() const {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            values[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            values[key] = {{"float", *f}};
        } else {
            values[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    nlohmann::json doc = {{"version", 1}, {"values", values}};
    // Bytes that are not UTF-8 cannot be written as JSON text; they become U+FFFD rather than
    // failing the whole save.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

namespace {
struct State {
    PreferenceStore store;
    std::string path;  // the file the store was read from; empty before the first access
    bool dirty = false;
};
State& S() {
    static State s;
    return s;
}

void Load(State& s) {
    s.path = Files::DataPath(Preferences::FileName);
    s.dirty = false;
    s.store.Clear();
    auto text = FileReader::ReadOrWarn(s.path, EFileKind::Preferences,
                                       "using defaults, the next write replaces the file");
    std::string error;
    if (!text) {
        return;
    } else if (!s.store.Parse(*text, error)) {
        Log::Warning("preferences " + s.path + " are damaged (" + error +
                     "); using defaults, the next write replaces the file");
    } else if (!error.empty()) {
        Log::Warning("preferences " + s.path + ": " + error);
    }
}

// Flushing hangs off the running engine: at the end of every frame, and when the app quits.
// The guard lives in the engine's hook list, so it goes when the engine goes: it then writes
// what is still pending.
struct PendingWriteGuard {
    bool armed = false;  // only the guard of the hook the engine kept
    ~PendingWriteGuard() {
        if (armed && S().dirty) Preferences::Save();
    }
};

void HookEngine() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    static const int key = 0;
    auto guard = std::make_shared<PendingWriteGuard>();
    if (!engine->AddPhaseHookOnce(&key, EFramePhase::EndOfFrame, [guard](float, float) {
            if (S().dirty) Preferences::Save();
        }))
        return;
    guard->armed = true;
    engine->applicationQuit.Connect([] {
        if (S().dirty) Preferences::Save();
    });
}
}  // namespace

PreferenceStore& Preferences::Store() {
    State& s = S();
    if (s.path.empty() || s.path != Files::DataPath(FileName)) {
        if (s.dirty && !s.path.empty()) Save();
        Load(s);
    }
    HookEngine();
    return s.store;
}

void Preferences::MarkDirty() {
    S().dirty = true;
    // With no engine running there is no frame end to wait for.
    if (!Engine::TryCurrent()) Save();
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const auto* v = Store().Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    const auto* v = Store().Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* v = Store().Find(key);
    const std::string* text = v ? std::get_if<std::string>(v) : nullptr;
    return text ? *text : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Store().Set(key, value);
    MarkDirty();
}

void Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("preference " + key + " not set: the value is not a finite number");
        return;
    }
    Store().Set(key, value);
    MarkDirty();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
    MarkDirty();
}

bool Preferences::HasKey(const std::string& key) {
    return Store().Find(key) != nullptr;
}

void Preferences::DeleteKey(const std::string& key) {
    if (Store().Erase(key)) MarkDirty();
}

void Preferences::DeleteAll() {
    Store().Clear();
    MarkDirty();
}

bool Preferences::Save() {
    State& s = S();
    if (s.path.empty()) Store();
    std::string text = s.store.Serialize();
    if (!Files::WriteAtomic(s.path, text)) return false;  // logged; stays dirty for a retry
    s.dirty = false;
    return true;
}

void Preferences::Reload() {
    State& s = S();
    if (s.dirty && !s.path.empty()) Save();
    s.path.clear();
    s.dirty = false;
    s.store.Clear();
}

}  // namespace Platform
