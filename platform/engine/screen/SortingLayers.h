// Named sorting layers for world drawables. A layer's value is its drawing order: lower values
// draw first. "Default" is 0; the game may add its own names.
#pragma once

#include <string>

namespace Platform {

class SortingLayers {
public:
    // The value of a named layer; 0 (with a log line) for an unknown name.
    static int ValueOf(const std::string& name);
    // The name of a layer value, or its number as text when it has no name.
    static std::string NameOf(int value);
    static bool Exists(const std::string& name);
    // Adds or moves a named layer.
    static void Add(const std::string& name, int value);
};

}  // namespace Platform
