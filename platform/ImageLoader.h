// Loading a picture file (PNG or JPEG) into pixels, off the main thread, scaled down on the way
// to fit inside a given size so that a list of thumbnails never holds full-size pictures. Results
// come back on the main thread, in the order they were asked for; a missing or unreadable file
// gives null. With no backend installed a silent stand-in logs once and gives null.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/screen/Texture.h"

namespace Platform {

using ImageLoaded = std::function<void(std::shared_ptr<const PixelImage>)>;

class IImageLoader {
public:
    virtual ~IImageLoader() = default;
    // Decodes `path` (absolute); when maxWidth and maxHeight are above 0 the picture is scaled
    // down (never up) to fit inside them, keeping its proportions. Returns a request id (> 0).
    virtual int Load(const std::string& path, int maxWidth, int maxHeight, ImageLoaded done) = 0;
    // Drops a request: its callback is never called.
    virtual void Cancel(int requestId) = 0;
};

// Without a backend no picture loads: every request gives null (unless cancelled).
class NullImageLoader : public IImageLoader {
public:
    int Load(const std::string&, int, int, ImageLoaded done) override {
        _notice.Say();
        int id = ++_nextId;
        if (done)
            MainThread::Post([this, id, done] {
                if (_cancelled != id) done(nullptr);
            });
        return id;
    }
    void Cancel(int requestId) override { _cancelled = requestId; }

private:
    NullNotice _notice{"no image loader is installed; the request fails"};
    int _nextId = 0;
    int _cancelled = 0;
};

class ImageLoader : public ServiceSlot<IImageLoader, NullImageLoader> {
public:
    static int Load(const std::string& path, int maxWidth, int maxHeight, ImageLoaded done) {
        return Backend().Load(path, maxWidth, maxHeight, std::move(done));
    }
    static void Cancel(int requestId) { Backend().Cancel(requestId); }
};

}  // namespace Platform
