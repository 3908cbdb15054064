// The colours of the colour panel, a list asset ("ColorDataSO.json"); button i shows record i.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ColorData.h"
#include "framework/ConfigAsset.h"

namespace Game {

class ColorDataSO : public PFramework::ConfigAsset {
public:
    static constexpr const char* FullTypeName = "Game.ColorDataSO";
    static constexpr const char* DefaultPath = "ColorDataSO";

    const std::vector<ColorData>& ColorDataList() const { return colorDataList; }
    const ColorData* Find(std::int32_t id) const;

    bool Deserialize(const nlohmann::json& json) override;

    std::vector<ColorData> colorDataList;
};

}  // namespace Game
