// An amount of one currency ("15 Coin"): a price or a reward held in a button's scene data. It
// is not stored in a block; AddSelf adds it to the stored resource.
#pragma once

#include <cstdint>
#include <string>

#include "framework/PResourceType.h"

namespace PFramework {

class PResourceValue {
public:
    PResourceValue() = default;
    PResourceValue(PResourceType resource, std::int32_t value) : _count(value), _type(resource) {}

    PResourceType Type() const { return _type; }
    std::int32_t Count() const { return _count; }

    // Adds Count to the stored resource of Type.
    void AddSelf() const;
    // Adds to this record's own count only.
    void AddValue(std::int32_t count) { _count += count; }
    // True when the stored value of Type is at least Count.
    bool IsAffordable() const;
    // "<count> <type name>", e.g. "15 Coin".
    std::string ToString() const;

    std::int32_t _count = 0;
    PResourceType _type = PResourceType::Free;
};

}  // namespace PFramework
