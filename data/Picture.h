// A picture named by its path under the asset folder ("art/toppings/g0_01.png"). Catalogue
// records keep the name only; the image is loaded by whoever draws it, on first use, so reading
// the catalogue never touches pixels. An empty path is "no picture".
#pragma once

#include <string>

namespace Game {

class Picture {
public:
    Picture() = default;
    explicit Picture(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool IsNone() const { return _path.empty(); }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const Picture& other) const { return _path == other._path; }

private:
    std::string _path;
};

}  // namespace Game
