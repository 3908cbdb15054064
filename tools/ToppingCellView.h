// One row of the topping list: a fixed number of cells, left to right, each showing the topping
// at its position in the list or nothing past the end.
#pragma once

#include <vector>

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tools/ToppingRowCellView.h"
#include "tools/ToppingSCData.h"

namespace Game {

class ToppingCellView : public Platform::Component {
public:
    // Cell j shows data[startingIndex + j], or nothing when that is past the end.
    void SetData(const std::vector<ToppingSCData>& data, int startingIndex,
                 Callback<int> onItemClick);

    std::vector<Platform::Ref<ToppingRowCellView>> rowCellViews;
};

}  // namespace Game
