// The three stored currencies (coins, gems, lives), persisted as the block
// "PFramework.PDataResource"; every one starts at 0.
#pragma once

#include <cstdint>

#include "framework/PData.h"
#include "framework/PDataBlock.h"
#include "framework/PResourceType.h"

namespace PFramework {

class PDataResource : public PDataBlock<PDataResource> {
public:
    static constexpr const char* FullTypeName = "PFramework.PDataResource";

    // The stored value of Coin, Gem or Live; nullptr for Free (which has none) and unknown values.
    static PData<int>* GetResourceData(PResourceType type);

    template <class Archive>
    void serialize(Archive& ar, std::uint32_t /*version*/) {
        ar(_resourceCoin, _resourceGem, _resourceLive);
    }

    PData<int> _resourceCoin{0};
    PData<int> _resourceGem{0};
    PData<int> _resourceLive{0};

protected:
    void Init() override { PDataBlock::Init(); }
};

}  // namespace PFramework
