// The decorative candles of the candle panel, a list asset ("CandleDataSO.json").
#pragma once

#include <cstdint>
#include <vector>

#include "data/ToppingData.h"
#include "framework/ConfigAsset.h"

namespace Game {

class CandleDataSO : public PFramework::ConfigAsset {
public:
    static constexpr const char* FullTypeName = "Game.CandleDataSO";
    static constexpr const char* DefaultPath = "CandleDataSO";

    const std::vector<CandleData>& CandleDataList() const { return candleData; }
    const CandleData* Find(std::int32_t id) const;

    bool Deserialize(const nlohmann::json& json) override;

    std::vector<CandleData> candleData;
};

}  // namespace Game
