// The named sorting layers. The defaults cover the game's needs: backgrounds behind the
// default layer and effects in front of it.
#include "platform/engine/screen/SortingLayers.h"

#include <map>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
std::map<std::string, int>& Layers() {
    static std::map<std::string, int> layers{
        {"Background", -100}, {"Default", 0}, {"Foreground", 100}, {"Effects", 200}, {"UI", 300}};
    return layers;
}
}  // namespace

int SortingLayers::ValueOf(const std::string& name) {
    auto it = Layers().find(name);
    if (it != Layers().end()) return it->second;
    Log::Warning("unknown sorting layer '" + name + "', using Default");
    return 0;
}

std::string SortingLayers::NameOf(int value) {
    for (auto& [name, v] : Layers())
        if (v == value) return name;
    return std::to_string(value);
}

bool SortingLayers::Exists(const std::string& name) {
    return Layers().count(name) != 0;
}

void SortingLayers::Add(const std::string& name, int value) {
    Layers()[name] = value;
}

}  // namespace Platform
