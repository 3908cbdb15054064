// Integer counters by product id, persisted as the block "PFramework.PDataProduct". An id is
// added with its default on first use and keeps its stored value from then on.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/PData.h"
#include "framework/PDataBlock.h"

namespace PFramework {

// Product ids as an enum; it has no members, and a value's id is its decimal text.
enum class PProduct : std::int32_t {};

class PDataProduct : public PDataBlock<PDataProduct> {
public:
    static constexpr const char* FullTypeName = "PFramework.PDataProduct";

    // The entry for `id`, added holding `defaultValue` when there is none. The reference stays
    // valid while the block lives (map entries do not move).
    static PData<int>& GetProduct(const std::string& id, int defaultValue);
    static int GetProductValue(const std::string& id, int defaultValue);
    static void SetProductValue(const std::string& id, int value);
    static PData<int>& GetProduct(PProduct id, int defaultValue);
    static int GetProductValue(PProduct id, int defaultValue);
    static void SetProductValue(PProduct id, int value);

    template <class Archive>
    void serialize(Archive& ar, std::uint32_t /*version*/) {
        ar(_products);
    }

    std::map<std::string, PData<int>> _products;

protected:
    void Init() override { PDataBlock::Init(); }
};

}  // namespace PFramework
