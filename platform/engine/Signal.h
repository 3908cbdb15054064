// A notification with any number of listeners (scene loaded, app paused, ...). Listeners added or
// removed while it is being raised take effect from the next raise, so a listener may unsubscribe
// itself safely.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Disconnect.
    int Connect(Handler handler) {
        int id = ++_nextId;
        _handlers.push_back({id, std::move(handler)});
        return id;
    }
    void Disconnect(int id) {
        for (auto& h : _handlers)
            if (h.id == id) h.removed = true;
        if (_raising == 0) Compact();
    }
    void Raise(Args... args) {
        ++_raising;
        size_t count = _handlers.size();  // listeners added now wait for the next raise
        for (size_t i = 0; i < count; ++i) {
            if (_handlers[i].removed) continue;
            auto handler = _handlers[i].fn;  // copy: the vector may grow inside the call
            handler(args...);
        }
        if (--_raising == 0) Compact();
    }
    void Clear() {
        for (auto& h : _handlers) h.removed = true;
        if (_raising == 0) Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& h : _handlers) n += h.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        int id;
        Handler fn;
        bool removed = false;
    };
    void Compact() {
        std::erase_if(_handlers, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> _handlers;
    int _nextId = 0;
    int _raising = 0;
};

}  // namespace Platform
