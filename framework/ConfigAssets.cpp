// Reading the framework's configuration assets. A field of the wrong type is logged and keeps its
// built-in value; the other fields still load.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/PConfig.h"
#include "framework/SceneTransitionConfig.h"
#include "platform/engine/Log.h"

namespace PFramework {

namespace {

// `asset` is the type's FullTypeName, from which the message builds the file name.
void LogField(const char* asset, const char* field, const char* expected) {
    Platform::Log::Error(std::string("SingletonSO/") + asset + ".json: " + field + " must be " +
                         expected + "; the built-in value is used");
}

// A duration or scale: a finite number, at least `min`.
void ReadNumber(const nlohmann::json& json, const char* asset, const char* field, float min,
                float& out) {
    // An absent field is not an error: `out` keeps its value and nothing is logged.
    auto it = json.find(field);
    if (it == json.end()) return;
    // The type test must come first, because get<double>() throws on a value that isn't a number.
    // The bound is inclusive, so with a `min` of 0 a zero is accepted.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min) {
        LogField(asset, field, min > 0 ? "a number above 0" : "a number of at least 0");
        return;
    }
    out = it->get<float>();
}

// Any string is accepted, an empty one included; only another type is logged and skipped.
void ReadText(const nlohmann::json& json, const char* asset, const char* field, std::string& out) {
    auto it = json.find(field);
    if (it == json.end()) return;
    if (!it->is_string()) {
        LogField(asset, field, "text");
        return;
    }
    out = it->get<std::string>();
}

// Fetches one field through a member pointer, from the loaded asset or, when Instance() gives
// null, from a default-constructed T. The plain `auto` return makes a copy, so a returned string
// doesn't depend on the asset staying loaded.
template <class T, class F>
auto Read(F field) {
    const T* self = T::Instance();
    // Built once, on first use, and holds the defaults of the member initialisers.
    static const T builtIn;
    return (self ? *self : builtIn).*field;
}

}  // namespace

// Returns false only when the root isn't an object, before any field is touched. With {"minScale":
// -1, "effectTime": 0.5}, minScale is logged and kept, effectTime becomes 0.5 and the result is
// true.
bool SceneTransitionConfig::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    ReadNumber(json, FullTypeName, "minScale", 0, minScale);
    ReadNumber(json, FullTypeName, "maxScale", 0, maxScale);
    ReadNumber(json, FullTypeName, "effectTime", 0, effectTime);
    ReadText(json, FullTypeName, "_objSceneTransition", _objSceneTransition);
    return true;
}

// This and the other getters ask for the instance at each call, so they work without a loaded
// asset too.
float SceneTransitionConfig::MinScale() {
    return Read<SceneTransitionConfig>(&SceneTransitionConfig::minScale);
}
float SceneTransitionConfig::MaxScale() {
    return Read<SceneTransitionConfig>(&SceneTransitionConfig::maxScale);
}
float SceneTransitionConfig::EffectTime() {
    return Read<SceneTransitionConfig>(&SceneTransitionConfig::effectTime);
}
std::string SceneTransitionConfig::ObjSceneTransition() {
    return Read<SceneTransitionConfig>(&SceneTransitionConfig::_objSceneTransition);
}

// Follows the same rule as SceneTransitionConfig: a bad field never makes the result false.
bool PConfig::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    ReadText(json, FullTypeName, "_appID", _appID);
    ReadNumber(json, FullTypeName, "_sceneTransitionFadeInDuration", 0,
               _sceneTransitionFadeInDuration);
    ReadNumber(json, FullTypeName, "_sceneTransitionLoadDuration", 0, _sceneTransitionLoadDuration);
    ReadNumber(json, FullTypeName, "_sceneTransitionFadeOutDuration", 0,
               _sceneTransitionFadeOutDuration);
    ReadText(json, FullTypeName, "_objSceneTransition", _objSceneTransition);
    ReadText(json, FullTypeName, "_sfxButtonClick", _sfxButtonClick);
    return true;
}

std::string PConfig::AppID() {
    return Read<PConfig>(&PConfig::_appID);
}
float PConfig::SceneTransitionFadeInDuration() {
    return Read<PConfig>(&PConfig::_sceneTransitionFadeInDuration);
}
float PConfig::SceneTransitionLoadDuration() {
    return Read<PConfig>(&PConfig::_sceneTransitionLoadDuration);
}
float PConfig::SceneTransitionFadeOutDuration() {
    return Read<PConfig>(&PConfig::_sceneTransitionFadeOutDuration);
}
// Reads PConfig's own field; SceneTransitionConfig has a separate one of the same name, and
// setting one leaves the other as it was.
std::string PConfig::ObjSceneTransition() {
    return Read<PConfig>(&PConfig::_objSceneTransition);
}
std::string PConfig::SfxButtonClick() {
    return Read<PConfig>(&PConfig::_sfxButtonClick);
}

}  // namespace PFramework
