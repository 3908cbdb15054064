// Reading and changing a stored currency by its type. Only Coin, Gem and Live have a stored value:
// for Free (or an unknown value) reads give 0 and changes are refused with a log line.
#pragma once

#include "framework/PData.h"
#include "framework/PResourceType.h"

namespace PFramework {

class PResourceExtensions {
public:
    static PData<int>* GetData(PResourceType type);
    static int GetValue(PResourceType type);
    // Sets the resource to its value plus `value`; listeners fire only when the sum differs.
    static void AddValue(PResourceType type, int value);
    static void SetValue(PResourceType type, int value);
};

}  // namespace PFramework
