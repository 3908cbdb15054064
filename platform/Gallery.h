// The device's photo gallery: saving a picture file into it (any permission the device needs is
// part of the save). `done` hears success or failure on the main thread, never inside the call;
// on success it also gets the path the picture was saved as. With no backend installed a silent
// stand-in logs once and reports failure.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

using GallerySaved = std::function<void(bool success, const std::string& savedPath)>;

class IGallery {
public:
    virtual ~IGallery() = default;
    // Copies the picture at `path` (absolute) into the gallery, never over another picture.
    virtual void SaveImage(const std::string& path, GallerySaved done) = 0;
};

class Gallery {
public:
    // Replaces the backend (nullptr: back to the silent stand-in).
    static void Install(std::unique_ptr<IGallery> backend);
    static IGallery& Backend();

    static void SaveImage(const std::string& path, GallerySaved done = {}) {
        Backend().SaveImage(path, std::move(done));
    }
};

}  // namespace Platform
