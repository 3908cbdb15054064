// The currency blocks and operations: PDataResource, PDataProduct, PResourceExtensions and
// PResourceValue.
#include <string>

#include "framework/PDataProduct.h"
#include "framework/PDataResource.h"
#include "framework/PResourceExtensions.h"
#include "framework/PResourceValue.h"
#include "platform/engine/Log.h"

namespace PFramework {

// Keeps the player's balances and product values, each held in a PData<int>. A resource type is
// mapped to one of three members of the shared PDataResource instance, and every read or write in
// PResourceExtensions goes through that mapping. A type without a member maps to null, which reads
// turn into 0 and writes log and drop. PResourceValue pairs a type with a count and relies on
// those same helpers. Products sit in a map keyed by text, where an entry is made the first time
// its id is asked for.
std::string ToString(PResourceType type) {
    switch (type) {
        case PResourceType::Free:
            return "Free";
        case PResourceType::Coin:
            return "Coin";
        case PResourceType::Gem:
            return "Gem";
        case PResourceType::Live:
            return "Live";
    }
    // Reached by a type without a case above; its number still identifies it in a log line.
    return std::to_string(static_cast<std::int32_t>(type));
}

PData<int>* PDataResource::GetResourceData(PResourceType type) {
    switch (type) {
        case PResourceType::Coin:
            // Points into the shared instance: the caller does not own it, and a write through it
            // changes the value for everyone.
            return &Instance()._resourceCoin;
        case PResourceType::Gem:
            return &Instance()._resourceGem;
        case PResourceType::Live:
            return &Instance()._resourceLive;
        // Free ends here, so callers must check for null.
        default:
            return nullptr;
    }
}

PData<int>* PResourceExtensions::GetData(PResourceType type) {
    return PDataResource::GetResourceData(type);
}

int PResourceExtensions::GetValue(PResourceType type) {
    PData<int>* data = GetData(type);
    return data ? data->Data() : 0;
}

void PResourceExtensions::AddValue(PResourceType type, int value) {
    PData<int>* data = GetData(type);
    if (!data) {
        Platform::Log::Warning("resource " + ToString(type) + " has no stored value to add to");
        return;
    }
    // Wraps like the 32-bit sum it is, without signed overflow.
    data->SetData(
        static_cast<int>(static_cast<unsigned>(data->Data()) + static_cast<unsigned>(value)));
}

void PResourceExtensions::SetValue(PResourceType type, int value) {
    PData<int>* data = GetData(type);
    if (!data) {
        Platform::Log::Warning("resource " + ToString(type) + " has no stored value to set");
        return;
    }
    data->SetData(value);
}

void PResourceValue::AddSelf() const {
    PResourceExtensions::AddValue(_type, _count);
}

bool PResourceValue::IsAffordable() const {
    // Only compares and takes nothing away. An equal balance is enough: 50 coins cover a count of
    // 50.
    return PResourceExtensions::GetValue(_type) >= _count;
}

std::string PResourceValue::ToString() const {
    // Needs the namespace in front, because inside the class the member ToString hides the free
    // function.
    return std::to_string(_count) + " " + PFramework::ToString(_type);
}

PData<int>& PDataProduct::GetProduct(const std::string& id, int defaultValue) {
    auto& products = Instance()._products;
    auto it = products.find(id);
    // The default counts only for the call that creates the entry; later calls get the existing
    // entry whatever default they pass.
    if (it == products.end()) it = products.emplace(id, PData<int>(defaultValue)).first;
    return it->second;
}

int PDataProduct::GetProductValue(const std::string& id, int defaultValue) {
    // Even a plain read adds the entry when the id is new.
    return GetProduct(id, defaultValue).Data();
}

void PDataProduct::SetProductValue(const std::string& id, int value) {
    GetProduct(id, 0).SetData(value);
}

PData<int>& PDataProduct::GetProduct(PProduct id, int defaultValue) {
    // The key is the number as decimal text, so the product numbered 3 and the id "3" share one
    // entry.
    return GetProduct(std::to_string(static_cast<std::int32_t>(id)), defaultValue);
}

int PDataProduct::GetProductValue(PProduct id, int defaultValue) {
    return GetProductValue(std::to_string(static_cast<std::int32_t>(id)), defaultValue);
}

void PDataProduct::SetProductValue(PProduct id, int value) {
    SetProductValue(std::to_string(static_cast<std::int32_t>(id)), value);
}

}  // namespace PFramework
