// A list asset of toppings or backgrounds (the game has one of each: "ToppingDataSO.json" and
// "BackgroundDataSO.json"), with the authoring operation Add that turns a batch of pictures into
// records of one group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ToppingData.h"
#include "framework/ConfigAsset.h"

namespace Game {

class ToppingDataSO : public PFramework::ConfigAsset {
public:
    static constexpr const char* FullTypeName = "Game.ToppingDataSO";
    static constexpr const char* ToppingsPath = "ToppingDataSO";
    static constexpr const char* BackgroundsPath = "BackgroundDataSO";

    const std::vector<ToppingData>& ToppingDataList() const { return toppingData; }
    // The first item with that id, or nullptr.
    const ToppingData* Find(std::int32_t id) const;
    // The items of one group, in list order.
    std::vector<const ToppingData*> Group(const std::string& toppingName) const;

    // Authoring: appends one Free record of group `str` per picture of `list`, with ids counting
    // on from the last record's id (from 0 when the list is empty).
    void Add(const std::string& str);

    bool Deserialize(const nlohmann::json& json) override;

    std::vector<ToppingData> toppingData;
    std::vector<Picture> list;
};

}  // namespace Game
