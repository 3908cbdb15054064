// The device's photo gallery: saving a picture file into it (any permission the device needs is
// part of the save). `done` hears success or failure on the main thread, never inside the call;
// on success it also gets the path the picture was saved as. With no backend installed a silent
// stand-in logs once and reports failure.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

using GallerySaved = std::function<void(bool success, const std::string& savedPath)>;

class IGallery {
public:
    virtual ~IGallery() = default;
    // Copies the picture at `path` (absolute) into the gallery, never over another picture.
    virtual void SaveImage(const std::string& path, GallerySaved done) = 0;
};

// Without a backend there is no gallery: the save fails.
class NullGallery : public IGallery {
public:
    void SaveImage(const std::string&, GallerySaved done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(false, {}); });
    }

private:
    NullNotice _notice{"no gallery is installed; the request fails"};
};

class Gallery : public ServiceSlot<IGallery, NullGallery> {
public:
    static void SaveImage(const std::string& path, GallerySaved done = {}) {
        Backend().SaveImage(path, std::move(done));
    }
};

}  // namespace Platform
