// The kinds of in-game currency. Free is a price of nothing and has no stored value.
#pragma once

#include <cstdint>
#include <string>

namespace PFramework {

enum class PResourceType : std::int32_t { Free = 0, Coin = 1, Gem = 2, Live = 3 };

// The enum member's name ("Coin"), or its number for a value without a name.
std::string ToString(PResourceType type);

}  // namespace PFramework
