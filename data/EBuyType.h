// How a catalogue item is obtained: free, or by watching an advertisement (badged until the
// item's unlock flag is set).
#pragma once

#include <cstdint>

namespace Game {

enum class EBuyType : std::int32_t { Free = 0, ADS = 1 };

}  // namespace Game
