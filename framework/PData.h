// An observable persisted value: only `_data` is saved; the change listeners are not. Setting a
// value equal to the stored one does nothing; a different value is stored first and then every
// listener is called once with it.
#pragma once

#include <utility>

#include "framework/CallbackList.h"

namespace PFramework {

template <class T>
class PData {
public:
    PData() = default;
    explicit PData(T defaultValue) : _data(std::move(defaultValue)) {}

    const T& Data() const { return _data; }
    void SetData(const T& value) {
        if (_data == value) return;
        _data = value;
        OnDataChanged.Invoke(_data);
    }

    // The change listeners (add with +=, remove with -=).
    CallbackList<T> OnDataChanged;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(_data);
    }

private:
    T _data{};
};

}  // namespace PFramework
