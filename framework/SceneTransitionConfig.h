// The scene cover's configuration asset ("SingletonSO/PFramework.SceneTransitionConfig"): how
// long the cover takes to close and to open, and the template of the cover made at start-up.
// Without the asset (or with a bad field) the built-in values hold.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/SingletonAsset.h"

namespace PFramework {

class SceneTransitionConfig : public SingletonAsset<SceneTransitionConfig> {
public:
    static constexpr const char* FullTypeName = "PFramework.SceneTransitionConfig";
    // The template registered by the framework when the asset names none.
    static constexpr const char* kDefaultTemplate = "SceneTransition";

    static float MinScale();
    static float MaxScale();
    // Seconds of GoIn and of GoOut.
    static float EffectTime();
    // The name of the cover's template.
    static std::string ObjSceneTransition();

    bool Deserialize(const nlohmann::json& json) override;

    float minScale = 0;
    float maxScale = 33;
    float effectTime = 0.5f;
    std::string _objSceneTransition = kDefaultTemplate;
};

}  // namespace PFramework
