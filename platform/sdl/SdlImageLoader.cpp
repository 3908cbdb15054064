// Row-by-row decoding with box averaging, and ordered delivery of worker results.
#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <spng.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PictureFile.h"
#include "platform/sdl/PictureDecoder.h"

namespace Platform::Sdl {

namespace {

// Decodes PNG and JPEG pictures into RGBA pixels, shrinks them to the limits asked for and hands
// them to callbacks in request order. Load files a callback under a new id and queues a job; a
// worker decodes it and stores the result under that id, and a function posted to the main thread
// matches results to callbacks. Both decoders feed their rows, top to bottom, through the same
// averaging step. The queue, the results and the stop flag are shared under _lock, while the
// callbacks stay on the main thread and need no lock.
constexpr int kMaxSide = 8192;

// Averages source rows into a smaller picture: every source pixel adds to the output pixel it
// falls in, and an output row is finished once the source has moved past it.
class BoxScaler {
public:
    // The output must not be larger than the source in either direction, or some output pixels
    // would get no source pixel and stay zero. The column table is worked out once for all rows: 5
    // source pixels into 2 give 0, 0, 0, 1, 1.
    BoxScaler(int srcW, int srcH, int outW, int outH, PixelImage& out)
        : sw(srcW),
          sh(srcH),
          ow(outW),
          oh(outH),
          image(out),
          sums(static_cast<size_t>(outW) * 4),
          counts(static_cast<size_t>(outW)) {
        image.width = ow;
        image.height = oh;
        image.rgba.assign(static_cast<size_t>(ow) * oh * 4, 0);
        for (int x = 0; x < sw; ++x)
            column.push_back(static_cast<int>(static_cast<long long>(x) * ow / sw));
    }
    // Rows must come in ascending order: moving to another output row writes the sums out and
    // clears them, so coming back to an earlier one would overwrite its average.
    void AddRow(int y, const std::uint8_t* rgba) {
        int oy = static_cast<int>(static_cast<long long>(y) * oh / sh);
        if (oy != row) Flush(), row = oy;
        for (int x = 0; x < sw; ++x) {
            int ox = column[static_cast<size_t>(x)];
            const std::uint8_t* p = rgba + static_cast<size_t>(x) * 4;
            std::uint32_t* s = &sums[static_cast<size_t>(ox) * 4];
            s[0] += p[0], s[1] += p[1], s[2] += p[2], s[3] += p[3];
            ++counts[static_cast<size_t>(ox)];
        }
    }
    // The last output row has no later source row to push it out, so it is written here.
    void Finish() { Flush(); }

private:
    void Flush() {
        if (row < 0) return;
        std::uint8_t* dst = image.rgba.data() + static_cast<size_t>(row) * ow * 4;
        for (int x = 0; x < ow; ++x) {
            // Adding half the count rounds to nearest: 10 + 11 + 11 over 3 pixels gives (32 + 1) /
            // 3 = 11, where plain division would give 10.
            std::uint32_t n = counts[static_cast<size_t>(x)];
            if (n == 0) continue;
            for (int c = 0; c < 4; ++c)
                dst[x * 4 + c] =
                    static_cast<std::uint8_t>((sums[static_cast<size_t>(x) * 4 + c] + n / 2) / n);
        }
        std::fill(sums.begin(), sums.end(), 0u);
        std::fill(counts.begin(), counts.end(), 0u);
    }
    int sw, sh, ow, oh;
    PixelImage& image;
    std::vector<std::uint32_t> sums, counts;
    std::vector<int> column;
    int row = -1;
};

struct SpngFree {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

std::shared_ptr<PixelImage> DecodeOther(const std::string& path, int maxW, int maxH);

std::shared_ptr<PixelImage> DecodePng(const std::string& path, int maxW, int maxH) {
    // libspng reads from these bytes without copying them, so they are declared before the context
    // and outlive it.
    FileRead read = FileReader::Read(path, EFileKind::Picture);
    if (!read || read.bytes.empty()) return nullptr;
    const std::string* bytes = &read.bytes;
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(0));
    if (!ctx) return nullptr;
    spng_set_png_buffer(ctx.get(), bytes->data(), bytes->size());
    spng_ihdr ihdr{};
    if (spng_get_ihdr(ctx.get(), &ihdr) != 0) return nullptr;
    int w = static_cast<int>(ihdr.width), h = static_cast<int>(ihdr.height);
    // Checked before anything is sized from the header, so a huge claimed size allocates nothing.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    // Interlaced rows arrive by pass, not top to bottom: decode those whole.
    if (ihdr.interlace_method != 0) return DecodeOther(path, maxW, maxH);
    int ow = w, oh = h;
    SdlImageLoader::FitInside(w, h, maxW, maxH, ow, oh);
    // With no output buffer, progressive mode only prepares the decoder; the loop below pulls the
    // rows one by one.
    if (spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
        return nullptr;
    auto out = std::make_shared<PixelImage>();
    BoxScaler scaler(w, h, ow, oh, *out);
    std::vector<std::uint8_t> line(static_cast<size_t>(w) * 4);
    spng_row_info info{};
    int ret = 0;
    while ((ret = spng_get_row_info(ctx.get(), &info)) == 0) {
        ret = spng_decode_row(ctx.get(), line.data(), line.size());
        // The last row arrives together with SPNG_EOI rather than 0, so that code must still add
        // its row before the loop ends.
        if (ret != 0 && ret != SPNG_EOI) break;
        scaler.AddRow(static_cast<int>(info.row_num), line.data());
        if (ret == SPNG_EOI) break;
    }
    // A file that breaks off or is damaged midway gives null, not a half-filled picture.
    if (ret != SPNG_EOI) return nullptr;
    scaler.Finish();
    out->version = 1;
    return out;
}

std::shared_ptr<PixelImage> DecodeOther(const std::string& path, int maxW, int maxH) {
    FileRead read = FileReader::Read(path, EFileKind::Picture);
    if (!read || read.bytes.empty()) return nullptr;
    std::string why;
    SDL_Surface* rgba = PictureDecoder::Decode(read.bytes, why);
    if (!rgba) return nullptr;
    std::shared_ptr<PixelImage> out;
    int w = rgba->w, h = rgba->h;
    if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide) {
        int ow = w, oh = h;
        SdlImageLoader::FitInside(w, h, maxW, maxH, ow, oh);
        out = std::make_shared<PixelImage>();
        BoxScaler scaler(w, h, ow, oh, *out);
        // Rows are stepped by the surface's pitch, which may be more than the width times 4.
        for (int y = 0; y < h; ++y)
            scaler.AddRow(y, static_cast<const std::uint8_t*>(rgba->pixels) +
                                 static_cast<size_t>(y) * rgba->pitch);
        scaler.Finish();
        out->version = 1;
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// One factor for both sides keeps the proportions: 1080×1920 into 270×270 scales by 0.140625 to
// 152×270. A limit of zero or less on either side means no scaling at all.
void SdlImageLoader::FitInside(int w, int h, int maxW, int maxH, int& outW, int& outH) {
    outW = w;
    outH = h;
    if (maxW <= 0 || maxH <= 0 || (w <= maxW && h <= maxH)) return;
    double scale = std::min(static_cast<double>(maxW) / w, static_cast<double>(maxH) / h);
    // A very thin picture would otherwise round away: 4000×10 into 100×100 gives a height of 0.25,
    // raised to 1.
    outW = std::max(1, static_cast<int>(std::lround(w * scale)));
    outH = std::max(1, static_cast<int>(std::lround(h * scale)));
}

std::shared_ptr<PixelImage> SdlImageLoader::Decode(const std::string& path, int maxWidth,
                                                   int maxHeight) {
    switch (PictureFile::Probe(path)) {
        case PictureFile::EKind::Png:
            return DecodePng(path, maxWidth, maxHeight);
        case PictureFile::EKind::Jpeg:
            return DecodeOther(path, maxWidth, maxHeight);
        case PictureFile::EKind::None:
            break;
    }
    return nullptr;
}

SdlImageLoader::SdlImageLoader(int workers) {
    for (int i = 0; i < workers; ++i) _threads.emplace_back([this] { WorkerLoop(); });
}

SdlImageLoader::~SdlImageLoader() {
    {
        std::lock_guard<std::mutex> lock(_lock);
        // Set under the lock, so a worker cannot check the flag, miss the change and then sleep
        // through the wake-up.
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    // A decode already running is waited for, and its result is then dropped.
    for (auto& t : _threads) t.join();
}

int SdlImageLoader::Load(const std::string& path, int maxWidth, int maxHeight, ImageLoaded done) {
    int id = ++_nextId;
    _callbacks[id] = std::move(done);
    if (_threads.empty()) {
        auto image = Decode(path, maxWidth, maxHeight);
        if (!image) Log::Warning("image loader: cannot load '" + path + "'");
        std::lock_guard<std::mutex> lock(_lock);
        // A failed decode is stored too, as null: delivery waits for an entry under each id, so a
        // missing one would hold up the later requests.
        _finished[id] = std::move(image);
    } else {
        std::lock_guard<std::mutex> lock(_lock);
        _jobs.push_back({id, path, maxWidth, maxHeight});
    }
    _wake.notify_one();
    PostDelivery();
    return id;
}

void SdlImageLoader::Cancel(int requestId) {
    // Removing the callback also stops later requests from waiting for this one.
    _callbacks.erase(requestId);
    std::lock_guard<std::mutex> lock(_lock);
    _finished.erase(requestId);
    for (auto it = _jobs.begin(); it != _jobs.end(); ++it)
        if (it->id == requestId) {
            _jobs.erase(it);
            break;
        }
}

void SdlImageLoader::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_lock);
            // The condition is tested before sleeping, so a job queued while this worker was busy
            // is not missed.
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Decoded without the lock, so other workers and Load are not held up meanwhile.
        auto image = Decode(job.path, job.maxWidth, job.maxHeight);
        if (!image) Log::Warning("image loader: cannot load '" + job.path + "'");
        std::lock_guard<std::mutex> lock(_lock);
        if (!_stopping) _finished[job.id] = std::move(image);
    }
}

void SdlImageLoader::DeliverReady() {
    // In request order: the oldest undelivered request goes first, later ones wait for it.
    while (!_callbacks.empty()) {
        auto next = _callbacks.begin();
        std::shared_ptr<PixelImage> image;
        {
            std::lock_guard<std::mutex> lock(_lock);
            auto it = _finished.find(next->first);
            // If requests 2 and 3 are done but 1 is not, nothing is delivered; once 1 is in, all
            // three go out in one pass.
            if (it == _finished.end()) break;
            image = std::move(it->second);
            _finished.erase(it);
        }
        // The callback is taken out and its entry erased before the call, with the lock released,
        // so it may itself call Load or Cancel; the loop then starts again from the map's
        // beginning.
        ImageLoaded done = std::move(next->second);
        _callbacks.erase(next);
        if (done) done(image);
    }
    // Results still on the way: look again next frame.
    if (!_callbacks.empty()) PostDelivery();
}

void SdlImageLoader::PostDelivery() {
    if (_deliveryPosted) return;
    _deliveryPosted = true;
    std::weak_ptr<int> alive = _alive;
    MainThread::Post([this, alive] {
        // The loader may be gone by the time this runs, so the token is checked before any member
        // is touched.
        if (alive.expired()) return;
        // Cleared before delivering, because DeliverReady may post again and would be ignored
        // while the flag is set.
        _deliveryPosted = false;
        DeliverReady();
    });
}

}  // namespace Platform::Sdl
