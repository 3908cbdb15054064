// One row of the background list: a fixed number of background cells, left to right, each
// showing the background at its position in the list or nothing past the end.
#pragma once

#include <vector>

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tools/background/BackgroundRowCellView.h"
#include "tools/background/BackgroundSCData.h"

namespace Game {

class BackgroundCellView : public Platform::Component {
public:
    // Cell j shows data[startingIndex + j], or nothing when that is past the end.
    void SetData(const std::vector<BackgroundSCData>& data, int startingIndex,
                 Callback<int> onItemClick);

    std::vector<Platform::Ref<BackgroundRowCellView>> rowCellViews;
};

}  // namespace Game
