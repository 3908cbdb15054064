// A multicast list of framework callbacks with add (+=) and remove (-=) semantics. The list is
// replaced as a whole on every change, so a call in progress walks the list as it was when the
// call began and listeners may add or remove listeners (themselves included) while it runs.
#pragma once

#include <memory>
#include <vector>

#include "framework/Callback.h"

namespace PFramework {

template <class... Args>
class CallbackList {
public:
    // Appends; the same callback may be added more than once and is then called once per add.
    void Add(const Callback<Args...>& callback) {
        auto next = std::make_shared<List>();
        if (_list) *next = *_list;
        next->push_back(callback);
        _list = std::move(next);
    }
    // Removes the last added equal callback, if any.
    void Remove(const Callback<Args...>& callback) {
        if (!_list) return;
        for (size_t i = _list->size(); i-- > 0;) {
            if (!((*_list)[i] == callback)) continue;
            auto next = std::make_shared<List>(*_list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _list = next->empty() ? nullptr : std::move(next);
            return;
        }
    }
    CallbackList& operator+=(const Callback<Args...>& callback) {
        Add(callback);
        return *this;
    }
    CallbackList& operator-=(const Callback<Args...>& callback) {
        Remove(callback);
        return *this;
    }

    // Calls every listener in the order they were added.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> list = _list;  // keeps this snapshot alive during the calls
        if (!list) return;
        for (const auto& callback : *list)
            if (callback) callback(args...);
    }
    bool Empty() const { return !_list; }
    size_t Count() const { return _list ? _list->size() : 0; }
    void Clear() { _list.reset(); }

private:
    using List = std::vector<Callback<Args...>>;
    std::shared_ptr<const List> _list;
};

}  // namespace PFramework
