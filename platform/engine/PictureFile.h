// What the share sheet, the gallery and the image loader accept as a picture: a regular file
// (not a link, folder, device or pipe) that starts like a PNG or a JPEG. A saved list of picture
// paths is outside input, so nothing else is ever handed to the desktop or copied.
#pragma once

#include <string>

namespace Platform {

class PictureFile {
public:
    enum class EKind { None, Png, Jpeg };
    // The file's kind by its first bytes; None when it is not a readable regular picture file.
    static EKind Probe(const std::string& path);
    static bool IsPicture(const std::string& path) { return Probe(path) != EKind::None; }
};

}  // namespace Platform
