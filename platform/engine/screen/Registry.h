// A list of live components of one kind with an enabling serial, shared by the screen model's
// static lists (cameras, canvases, sprite renderers, texts). Removal is by pointer; a component
// removes itself when disabled and again (harmlessly) when destroyed.
#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

template <class T>
class Registry {
public:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static long long NextSerial() {
        static long long serial = 0;
        return ++serial;
    }
    static void Add(T* item) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
};

}  // namespace Platform
