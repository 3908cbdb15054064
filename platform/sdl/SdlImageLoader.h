// Picture files to pixels on worker threads: PNGs are decoded a row at a time (libspng) and
// averaged down to the requested size on the way, so a thumbnail of a 1080×1920 picture never
// holds the full picture; JPEGs (through SDL_image) and interlaced PNGs are decoded whole
// (PictureDecoder) and then averaged down. Results are delivered on the main thread in request
// order. The inline mode decodes inside Load (still reporting on the main thread afterwards),
// which keeps tests deterministic.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ImageLoader.h"

namespace Platform::Sdl {

class SdlImageLoader : public IImageLoader {
public:
    // workers = 0: the inline mode.
    explicit SdlImageLoader(int workers);
    ~SdlImageLoader() override;

    int Load(const std::string& path, int maxWidth, int maxHeight, ImageLoaded done) override;
    void Cancel(int requestId) override;

    // The decode itself (any thread): null when the file is missing, not a picture, damaged or
    // larger than 8192 pixels a side.
    static std::shared_ptr<PixelImage> Decode(const std::string& path, int maxWidth, int maxHeight);
    // The size a w×h picture is scaled to so that it fits inside maxW×maxH (never up).
    static void FitInside(int w, int h, int maxW, int maxH, int& outW, int& outH);

private:
    struct Job {
        int id;
        std::string path;
        int maxWidth, maxHeight;
    };
    void WorkerLoop();
    // Main thread: hands over the finished results that are next in request order.
    void DeliverReady();
    // Main thread: has DeliverReady run at the end of the frame, once however often it is asked.
    void PostDelivery();

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::map<int, std::shared_ptr<PixelImage>> _finished;  // by request id
    std::vector<std::thread> _threads;
    bool _stopping = false;
    // Main thread only.
    std::map<int, ImageLoaded> _callbacks;  // requests not yet delivered, by id (= order)
    int _nextId = 0;
    bool _deliveryPosted = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Platform::Sdl
