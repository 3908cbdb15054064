// A list of live components of one kind with an enabling serial, shared by the screen model's
// static lists (cameras, canvases, sprite renderers, texts) and the physics bodies. Removal is by
// pointer; a component removes itself when disabled and again (harmlessly) when destroyed. Every
// change of membership bumps a version, so lists built from it (the world's drawing order) know
// when to rebuild.
#pragma once

#include <algorithm>
#include <cstdint>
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
    static std::uint64_t Version() { return VersionCounter(); }
    static void Add(T* item) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), item) != v.end()) return;
        v.push_back(item);
        ++VersionCounter();
    }
    static void Remove(T* item) {
        if (std::erase(Items(), item) > 0) ++VersionCounter();
    }

private:
    static std::uint64_t& VersionCounter() {
        static std::uint64_t version = 0;
        return version;
    }
};

}  // namespace Platform
