// One row of the candle list: a fixed number of topping cells, left to right, each showing the
// candle at its position in the list or nothing past the end.
#pragma once

#include <vector>

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tools/ToppingRowCellView.h"
#include "tools/candle/CandleSCData.h"

namespace Game {

class CandleCellView : public Platform::Component {
public:
    // Cell j shows data[startingIndex + j], or nothing when that is past the end.
    void SetData(const std::vector<CandleSCData>& data, int startingIndex,
                 Callback<int> onItemClick);

    std::vector<Platform::Ref<ToppingRowCellView>> rowCellViews;
};

}  // namespace Game
