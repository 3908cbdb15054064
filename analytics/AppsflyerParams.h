// One attribution event parameter: a key and its text value.
#pragma once

#include <string>
#include <utility>

namespace Game {

class AppsflyerParams {
public:
    AppsflyerParams(std::string key, std::string value)
        : key(std::move(key)), value(std::move(value)) {}

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }

private:
    std::string key;
    std::string value;
};

}  // namespace Game
