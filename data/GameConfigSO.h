// Layout values of the game ("SingletonSO/Game.GameConfigSO.json"): the pulse of the home
// screen's cake cells and the camera position of the lighting and finish views. When the asset
// is missing the built-in values below are used.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/SingletonAsset.h"
#include "platform/Math.h"

namespace Game {

class GameConfigSO : public PFramework::SingletonAsset<GameConfigSO> {
public:
    static constexpr const char* FullTypeName = "Game.GameConfigSO";

    // The scale every shown home cake cell pulses to.
    static Platform::Vector3 HomeCakeScale();
    // Seconds for one half of that pulse (out-back, yoyo, endless).
    static float HomeCakeScaleTime();

    const Platform::Vector3& FinishCameraPosition() const { return finishCameraPosition; }
    void SetFinishCameraPosition(const Platform::Vector3& value) { finishCameraPosition = value; }

    bool Deserialize(const nlohmann::json& json) override;

    Platform::Vector3 homeCakeScale{1.06f, 1.06f, 1.0f};
    float homeCakeScaleTime = 0.6f;
    Platform::Vector3 finishCameraPosition{0.0f, 0.6f, -10.0f};
};

}  // namespace Game
