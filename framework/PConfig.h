// The framework's general configuration asset ("SingletonSO/PFramework.PConfig"). No operation
// of the game reads its durations: the cover takes its timing from SceneTransitionConfig. The
// app id names the app's store page (the rate button).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/SingletonAsset.h"

namespace PFramework {

class PConfig : public SingletonAsset<PConfig> {
public:
    static constexpr const char* FullTypeName = "PFramework.PConfig";

    static std::string AppID();
    static float SceneTransitionFadeInDuration();
    static float SceneTransitionLoadDuration();
    static float SceneTransitionFadeOutDuration();
    static std::string ObjSceneTransition();
    // The button-click sound's name ("" for none).
    static std::string SfxButtonClick();

    bool Deserialize(const nlohmann::json& json) override;

    std::string _appID;
    float _sceneTransitionFadeInDuration = 0.2f;
    float _sceneTransitionLoadDuration = 0.5f;
    float _sceneTransitionFadeOutDuration = 0.2f;
    std::string _objSceneTransition;
    std::string _sfxButtonClick;
};

}  // namespace PFramework
