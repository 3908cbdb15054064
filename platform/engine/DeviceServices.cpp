// The facades of the share sheet, the gallery and the image loader, each with its silent
// stand-in for when no backend is installed: it logs once and reports failure through the normal
// callback, on the main thread.
#include <atomic>
#include <string>
#include <utility>

#include "platform/Gallery.h"
#include "platform/ImageLoader.h"
#include "platform/Share.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace Platform {

namespace {

// Each service has a slot holding the installed backend with a fallback beside it. Callers reach
// the service through its facade, which picks between the two on every call, so a request made
// before any backend is installed still gets an answer. The fallbacks post their failure to the
// main thread instead of calling back from inside the request.
void WarnOnce(bool& warned, const char* what) {
    if (warned) return;
    warned = true;
    Log::Warning(std::string("no ") + what + " is installed; the request fails");
}

class NullShare : public IShare {
public:
    void ShareFile(const ShareRequest&, std::function<void(bool)> done) override {
        WarnOnce(warned, "share sheet");
        if (done) MainThread::Post([done] { done(false); });
    }
    bool warned = false;
};

class NullGallery : public IGallery {
public:
    void SaveImage(const std::string&, GallerySaved done) override {
        WarnOnce(warned, "gallery");
        if (done) MainThread::Post([done] { done(false, {}); });
    }
    bool warned = false;
};

class NullImageLoader : public IImageLoader {
public:
    int Load(const std::string&, int, int, ImageLoaded done) override {
        WarnOnce(warned, "image loader");
        int id = ++nextId;
        if (done)
            MainThread::Post([this, id, done] {
                // Tested when the posted call runs, not when it is posted: if Load returned 1 and
                // Cancel(1) comes first, the callback is suppressed. Ids start at 1, so the
                // initial 0 matches no request.
                if (cancelled != id) done(nullptr);
            });
        return id;
    }
    void Cancel(int requestId) override { cancelled = requestId; }
    bool warned = false;
    int nextId = 0;
    int cancelled = 0;
};

template <class I, class Null>
struct Slot {
    std::unique_ptr<I> installed;
    Null fallback;
    // Installing null brings the fallback back into use.
    I& Get() { return installed ? *installed : static_cast<I&>(fallback); }
};

Slot<IShare, NullShare>& ShareSlot() {
    static Slot<IShare, NullShare> slot;
    return slot;
}
Slot<IGallery, NullGallery>& GallerySlot() {
    static Slot<IGallery, NullGallery> slot;
    return slot;
}
Slot<IImageLoader, NullImageLoader>& LoaderSlot() {
    // The fallback's posted callback holds a plain pointer to it, so the slot has to outlive the
    // request; a static one does.
    static Slot<IImageLoader, NullImageLoader> slot;
    return slot;
}

}  // namespace

void Share::Install(std::unique_ptr<IShare> backend) {
    // The previous backend is destroyed here, so a reference taken from Backend must not be kept
    // across an install.
    ShareSlot().installed = std::move(backend);
}
IShare& Share::Backend() {
    return ShareSlot().Get();
}

void Gallery::Install(std::unique_ptr<IGallery> backend) {
    GallerySlot().installed = std::move(backend);
}
IGallery& Gallery::Backend() {
    return GallerySlot().Get();
}

void ImageLoader::Install(std::unique_ptr<IImageLoader> backend) {
    LoaderSlot().installed = std::move(backend);
}
IImageLoader& ImageLoader::Backend() {
    return LoaderSlot().Get();
}

}  // namespace Platform
