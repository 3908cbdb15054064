// The cakes of the home screen's picker, a list asset ("CakeDataSO.json" in the asset folder).
#pragma once

#include <cstdint>
#include <vector>

#include "data/CakeData.h"
#include "framework/ConfigAsset.h"

namespace Game {

class CakeDataSO : public PFramework::ConfigAsset {
public:
    static constexpr const char* FullTypeName = "Game.CakeDataSO";
    static constexpr const char* DefaultPath = "CakeDataSO";

    const std::vector<CakeData>& CakeDataList() const { return cakeData; }
    // The first cake with that id, or nullptr.
    const CakeData* Find(std::int32_t id) const;

    bool Deserialize(const nlohmann::json& json) override;

    std::vector<CakeData> cakeData;
};

}  // namespace Game
