// The background pictures ("SingletonSO/Game.SpriteFactorySO.json"). Only the list's length is
// used: a background id at or beyond it falls back to background 0.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/Picture.h"
#include "framework/SingletonAsset.h"

namespace Game {

class SpriteFactorySO : public PFramework::SingletonAsset<SpriteFactorySO> {
public:
    static constexpr const char* FullTypeName = "Game.SpriteFactorySO";

    // The list; empty when the asset is missing.
    static const std::vector<Picture>& BGList();

    bool Deserialize(const nlohmann::json& json) override;

    std::vector<Picture> bgList;
};

}  // namespace Game
